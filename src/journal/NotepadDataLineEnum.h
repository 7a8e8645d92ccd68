#pragma once

// Which kind of stroke a stroke record is; stored as its number.
enum class NotepadDataLineEnum { Line = 0, Tape = 1, Pen = 2 };
