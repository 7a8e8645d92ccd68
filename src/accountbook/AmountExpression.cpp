/*
 * Edits and evaluates the keypad's amount text without keeping any state: a call takes the old
 * text and returns the new one. Press sorts keys into backspace, operator and digit; the last two
 * and Resolve rely on Split to find a pending operator, and Evaluate does the sum.
 */
#include "accountbook/AmountExpression.h"

#include "accountbook/DecimalAmount.h"
#include "accountbook/MoneyText.h"

AmountExpression::Parts AmountExpression::Split(std::string_view text) {
    // The search starts after a leading minus, so "-5-3" splits into "-5", '-' and "3". The parts
    // are views and must not outlive the text.
    size_t from = !text.empty() && text.front() == '-' ? 1 : 0;
    size_t at = text.find_first_of("+-", from);
    if (at == std::string_view::npos) return {text, 0, {}};
    return {text.substr(0, at), text[at], text.substr(at + 1)};
}

std::string AmountExpression::Press(std::string_view text, std::string_view key) {
    if (key == "X") {
        if (text == EMPTY_TEXT) return std::string(text);
        // "12+" becomes "12", and "5" becomes empty and so returns to "0.00".
        std::string shorter(text.substr(0, text.empty() ? 0 : text.size() - 1));
        return shorter.empty() ? std::string(EMPTY_TEXT) : shorter;
    }
    if (key == "+" || key == "-") return PressOperator(text, key[0]);
    return PressDigit(text, key);
}

std::string AmountExpression::PressOperator(std::string_view text, char op) {
    if (!text.empty() && text.back() == op) return std::string(text);
    Parts parts = Split(text);
    // "7+" followed by "-" just becomes "7-", but "7+2" is worked out first and the new operator
    // is put after the result.
    if (parts.op && !parts.second.empty()) {
        auto result = Evaluate(parts.first, parts.op, parts.second);
        return result ? *result + op : std::string(text);
    }
    if (parts.op) return std::string(parts.first) + op;
    return std::string(text) + op;
}

std::string AmountExpression::PressDigit(std::string_view text, std::string_view key) {
    if (text == EMPTY_TEXT) return key == "." ? "0." : std::string(key);
    Parts parts = Split(text);
    // Only the number being typed is limited: "1.25" takes no third decimal, while "1.25+3" still
    // takes a digit.
    if (OutAfterDecimalPoint(parts.op ? parts.second : parts.first, MAX_DECIMALS)) return std::string(text);
    return std::string(text) + std::string(key);
}

bool AmountExpression::OutAfterDecimalPoint(std::string_view temp, size_t count) {
    size_t point = temp.find('.');
    // For "1.25" this is 4 - 1 - 1 = 2 digits after the point.
    return point != std::string_view::npos && temp.size() - point - 1 >= count;
}

std::optional<std::string> AmountExpression::Resolve(std::string_view text) {
    Parts parts = Split(text);
    if (!parts.op) return std::string(text);
    if (parts.second.empty()) return std::string(parts.first);
    return Evaluate(parts.first, parts.op, parts.second);
}

std::optional<std::string> AmountExpression::Evaluate(std::string_view first, char op,
                                                      std::string_view second) {
    auto a = DecimalAmount::Parse(first);
    auto b = DecimalAmount::Parse(second);
    if (!a || !b || !MoneyText::Parse(first) || !MoneyText::Parse(second)) return std::nullopt;
    std::string result = (op == '+' ? *a + *b : *a - *b).ToText();
    if (!MoneyText::Parse(result)) return std::nullopt;
    return result;
}
