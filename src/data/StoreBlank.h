#pragma once

// The tag of a record's constructor for the store reader, for a record whose default
// constructor makes what a read overwrites (a fresh random id). The blank record skips it, and
// after the read the reader calls the record's
//
//     template <class Read> void StoreBlankFill(const Read& read);
//
// where read("member") tells whether the text gave that member: the record makes what it did
// not, as its default constructor would have.
struct StoreBlank {};
