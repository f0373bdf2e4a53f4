#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

// The names of a scoped enumeration's values from 0 to 63, read from the compiler: nothing is declared twice.
namespace Keldor {
namespace Detail {

inline constexpr int EnumLimit = 64;

template <auto Value>
constexpr std::string_view NameOfValue() {
    // Ends in "= Scope::Name]", or in "= (Scope)7]" for a number without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view{} : text;
}

template <class E>
inline constexpr auto EnumNames = []<int... Numbers>(std::integer_sequence<int, Numbers...>) {
    return std::array{NameOfValue<static_cast<E>(Numbers)>()...};
}(std::make_integer_sequence<int, EnumLimit>{});

} // namespace Detail

/// Empty for a number that has no name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto number = static_cast<long long>(value);
    return number >= 0 && number < Detail::EnumLimit ? Detail::EnumNames<E>[number] : std::string_view{};
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int number = 0; number < Detail::EnumLimit; ++number)
        if (!Detail::EnumNames<E>[number].empty())
            values.push_back(static_cast<E>(number));
    return values;
}

} // namespace Keldor
