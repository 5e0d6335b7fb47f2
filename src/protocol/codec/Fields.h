#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// The vocabulary of field lists. Numbers, enums, bools, strings, arrays, records and plain lists need
/// none of it: they are named as they are. Everything here only describes; Reader and Writer do the work.
namespace qf::wire {

inline constexpr size_t kNoCap = SIZE_MAX;
inline constexpr size_t kShortListCap = 1'000;
inline constexpr size_t kStreamListCap = 10'000;
inline constexpr size_t kBoundedStringCap = 2'044;

/// What follows the kept elements when a list's count is above its cap.
enum class Surplus {
    Skipped, ///< The other elements, which are read and dropped.
    Absent,  ///< The next field: this list's writer announces more than it sends.
    Refused, ///< Nothing that can be trusted: the body is rejected.
    Dropped, ///< The whole list, which is read and left empty.
};

/// Which value a map keeps when a key comes twice.
enum class Duplicates { FirstWins, LastWins };

/// A list with a reading cap is filled out to its count, within the cap, with elements read past the body's end:
/// a server may leave trailing zeros out. A list without one, or one that `endsWithBody`, ends at the first element
/// that the body does not hold.
struct ListRule {
    size_t cap = kNoCap;      ///< The most elements that reading keeps.
    size_t writeCap = kNoCap; ///< The most elements that writing sends.
    Surplus surplus = Surplus::Skipped;
    Duplicates duplicates = Duplicates::FirstWins;
    bool strict = false; ///< A body that ends inside the kept elements is rejected; one without the count is not.
    /// Each element is read over the one before it, so that one past the body's end repeats the last one read.
    bool heldElement = false;
    /// Even under a cap, the list ends with the last element that the body holds whole: an element past the end
    /// would stand for something that the sender never named, such as a row of zeros in a list that a player sees.
    bool endsWithBody = false;
    /// Without a cap, the element that the body ends inside is still added, with what it holds, before the list
    /// ends. One that the body holds nothing of is not.
    bool keepsCutElement = false;
    /// A sized element that the body cannot hold whole ends this list only: it is not read, and the fields after the
    /// list are read from the end of the last whole element.
    bool cutEndsOnlyList = false;
};

/// An element travels by its own field list, unless a list is given another form:
/// `[](auto& io, auto& card) { io(card.id, card.level); }`. A map's element is a pair.
struct OwnForm {
    void operator()(auto& io, auto& element) const { io(element); }
};

/// The form of a record that also travels without its padding: `wire::list(slots, {}, wire::packed)`.
inline constexpr struct PackedForm {
    void operator()(auto& io, auto& element) const { element.packedFields(io); }
} packed;

/// The form of an element of which one member travels: `wire::pass(cards, count, wire::only(&Card::gemIds))`.
template <class Member>
constexpr auto only(Member member) {
    return [member](auto& io, auto& element) { io(element.*member); };
}

/// The form of a map's entry whose key travels only as a member of its value.
template <class Member>
constexpr auto keyedBy(Member member) {
    return [member](auto& io, auto& entry) {
        io(entry.second);
        entry.first = entry.second.*member;
    };
}

template <class Count, class Container, class Form>
struct List {
    Container& container;
    ListRule rule;
    Form form;
};

/// A count, then the elements of a vector, set, map or FixedArray. A signed Count reads negative as none.
template <class Count = uint32_t, class Container, class Form = OwnForm>
List<Count, Container, Form> list(Container& container, ListRule rule = {}, Form form = {}) {
    return {container, rule, form};
}

/// The common list that neither side lets grow past 10,000 elements.
template <class Container, class Form = OwnForm>
List<uint32_t, Container, Form> streamList(Container& container, Form form = {}) {
    return {container, {.cap = kStreamListCap, .writeCap = kStreamListCap}, form};
}

/// The common list of which reading keeps 1,000 elements.
template <class Count = uint32_t, class Container, class Form = OwnForm>
List<Count, Container, Form> shortList(Container& container, Form form = {}) {
    return {container, {.cap = kShortListCap}, form};
}

/// A short list that ends with the last element that the body holds whole.
template <class Count = uint32_t, class Container>
List<Count, Container, OwnForm> wholeList(Container& container, size_t cap = kShortListCap) {
    return {container, {.cap = cap, .endsWithBody = true}, {}};
}

/// A list of ids that both sides cap at 10,000 and that ends with the last id the body holds: no id stands for one
/// that the sender never named.
template <class Container>
List<uint32_t, Container, OwnForm> idList(Container& container) {
    return {container, {.cap = kStreamListCap, .writeCap = kStreamListCap, .endsWithBody = true}, {}};
}

/// A short list that is rejected when the body ends inside its elements.
template <class Container>
List<uint32_t, Container, OwnForm> strictList(Container& container, size_t cap = kShortListCap) {
    return {container, {.cap = cap, .strict = true}, {}};
}

/// A list whose sender stops at the cap, yet may announce more.
template <class Count = uint32_t, class Container>
List<Count, Container, OwnForm> cutList(Container& container, size_t cap = kShortListCap) {
    return {container, {.cap = cap, .writeCap = cap, .surplus = Surplus::Absent}, {}};
}

/// A list with a signed count that keeps the element the body ends inside.
template <class Container>
List<int32_t, Container, OwnForm> countedList(Container& container) {
    return {container, {.keepsCutElement = true}, {}};
}

/// A list with a signed count, which is rejected when it announces more than `limit` elements.
template <class Container>
List<int32_t, Container, OwnForm> limitedList(Container& container, size_t limit = kShortListCap) {
    return {container, {.cap = limit, .surplus = Surplus::Refused}, {}};
}

/// A map in which a key that comes again takes its last value.
template <class Map, class Form = OwnForm>
List<uint32_t, Map, Form> updates(Map& map, Form form = {}) {
    return {map, {.duplicates = Duplicates::LastWins}, form};
}

template <class Count, class Container>
struct CountOf {
    Count& count;
    const Container& container;
};

/// A count that stands apart from its elements. It passes through a local of the field list, which
/// `elements` or `pass` takes up later:
///
///     uint16_t count = 0;
///     io(wire::countOf(count, heroes), marker, wire::elements(heroes, count));
template <class Count, class Container>
CountOf<Count, Container> countOf(Count& count, const Container& container) {
    return {count, container};
}

template <class Count, class Container, class Form>
struct Elements {
    Container& container;
    const Count& count;
    ListRule rule;
    Form form;
};

/// The elements of a list whose count came earlier.
template <class Count, class Container, class Form = OwnForm>
Elements<Count, Container, Form> elements(Container& container, const Count& count, ListRule rule = {},
                                          Form form = {}) {
    return {container, count, rule, form};
}

template <class Count, class Container, class Form>
struct Pass {
    Container& container;
    const Count& count;
    Form form;
};

/// A later pass over an earlier list: more fields for each of its first `count` elements. Entries for
/// which the list has no element are dropped when read, and written from a default element.
template <class Count, class Container, class Form>
Pass<Count, Container, Form> pass(Container& container, const Count& count, Form form) {
    return {container, count, form};
}

/// The count of a pass that stops at a cap, however many elements its list announced.
constexpr size_t capped(size_t count, size_t cap = kShortListCap) {
    return count < cap ? count : cap;
}

template <class Array, class Form>
struct Slots {
    Array& array;
    Form form;
    ListRule rule{};
};

/// Every slot of a FixedArray, with no count. Reading fills the array.
template <class Array, class Form = OwnForm>
Slots<Array, Form> slots(Array& array, Form form = {}) {
    return {array, form};
}

/// Every slot of a FixedArray, where the slot that the body ends inside is still filled with what it holds.
template <class Array, class Form = OwnForm>
Slots<Array, Form> cutKeptSlots(Array& array, Form form = {}) {
    return {array, form, {.keepsCutElement = true}};
}

struct Bounded {
    std::string& text;
    size_t cap;
    /// A length that the body cannot hold came without its bytes: the next field follows it.
    bool mayComeAlone = false;
    /// A body that ends inside the text leaves it as many zero bytes as its length, rather than as it was.
    bool zerosWhenCut = false;
};

/// A string that reading takes only when it holds no more than `cap` bytes; a longer one leaves the text as it was.
inline Bounded bounded(std::string& text, size_t cap = kBoundedStringCap) {
    return {text, cap};
}

/// A string whose length announces more bytes than the body holds leaves the text as it was, and does not end the
/// body: the next field follows the length.
inline Bounded looseText(std::string& text) {
    return {text, kNoCap, true};
}

/// A bounded string that a body ending inside it leaves as that many zero bytes.
inline Bounded zeroFilledWhenCut(std::string& text) {
    return {text, kBoundedStringCap, false, true};
}

/// The form of a list of bounded strings.
inline constexpr auto boundedText = [](auto& io, std::string& text) { io(bounded(text)); };

struct Decimal {
    int64_t& value;
};

/// A number that travels as a string of its decimal digits.
inline Decimal decimal(int64_t& value) {
    return {value};
}

template <class Wire, class Value>
struct As {
    Value& value;
};

/// A number, bool or enum that travels as another type.
template <class Wire, class Value>
As<Wire, Value> as(Value& value) {
    return {value};
}

struct Padding {
    size_t size;
};

/// Bytes that are written as zero and skipped when read.
constexpr Padding pad(size_t size) {
    return {size};
}

/// A mark in a field list: a body that ends before it is rejected.
inline constexpr struct Required {
} required;

struct MayEnd {
    size_t nextFieldSize;
};

/// A mark in a field list: a body too short for the next field ends here, whatever is required later.
constexpr MayEnd mayEnd(size_t nextFieldSize) {
    return {nextFieldSize};
}

} // namespace qf::wire
