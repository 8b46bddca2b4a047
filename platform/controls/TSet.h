#pragma once

#include <cstdint>
#include <initializer_list>

// A set of the enumerators of E (at most 64 of them), as the design's set properties are written:
// `{fsBold}`, `{dgTitles, dgColLines}`, `{}`.
template <class E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        for (E item : items)
            m_bits |= bit(item);
    }

    constexpr bool contains(E item) const { return (m_bits & bit(item)) != 0; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr TSet& include(E item) { return m_bits |= bit(item), *this; }
    constexpr TSet& exclude(E item) { return m_bits &= ~bit(item), *this; }

    friend constexpr bool operator==(TSet, TSet) = default;

private:
    static constexpr std::uint64_t bit(E item) {
        return std::uint64_t{1} << static_cast<unsigned>(item);
    }

    std::uint64_t m_bits = 0;
};
