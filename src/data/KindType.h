#pragma once

// The direction of an account-book entry, as the category rows' `type` numbers give it.
enum class KindType {
    Expense = 0,
    Income = 1,
};
