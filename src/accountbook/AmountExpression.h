#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keypad's amount text: a number, optionally followed by one operator "+" or "-" and a second
// number. A leading "-" is the first number's sign, not an operator.
class AmountExpression {
public:
    static constexpr std::string_view EMPTY_TEXT{"0.00"};
    static constexpr size_t MAX_DECIMALS{2};

    struct Parts {
        std::string_view first;
        char op{0};  // '+', '-' or 0 when the text holds no operator
        std::string_view second;
    };
    static Parts Split(std::string_view text);
    static bool HasOperator(std::string_view text) { return Split(text).op != 0; }

    // The text after pressing `key`: a digit, ".", "+", "-" or "X" (backspace). An operator on a
    // pending operation evaluates it first; when that does not evaluate the text stays as it is.
    static std::string Press(std::string_view text, std::string_view key);

    // What enter makes of a text holding an operator: a trailing operator dropped, then a pending
    // operation evaluated. Nothing when the operation does not evaluate.
    static std::optional<std::string> Resolve(std::string_view text);

    // first op second exactly, as money text; nothing when an operand or the result is not a
    // finite amount.
    static std::optional<std::string> Evaluate(std::string_view first, char op, std::string_view second);

    // Whether the number `temp` ends already holds `count` digits after its ".".
    static bool OutAfterDecimalPoint(std::string_view temp, size_t count);

private:
    static std::string PressOperator(std::string_view text, char op);
    static std::string PressDigit(std::string_view text, std::string_view key);
};
