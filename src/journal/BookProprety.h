#pragma once

// Who may open a notebook: a private one asks for the notebook PIN first.
enum class BookProprety { Public = 0, Private = 1 };
