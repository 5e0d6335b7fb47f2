#pragma once

#include "protocol/codec/Kinds.h"

#include <cstring>

namespace qf::wire {

/// Runs a field list over received bytes. The first read that does not fit ends decoding: later fields keep their
/// defaults, and lists with a cap are filled out to their counts (ListRule).
class Reader {
public:
    Reader(const uint8_t* bytes, size_t size) : m_next(bytes), m_end(bytes + size) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (read(fields), ...);
    }

    /// For the rare field list that must refuse a body by its content.
    void reject() { m_rejected = true; }

    static constexpr bool isReading() { return true; }
    /// Whether a read has not fitted.
    bool hasEnded() const { return m_ended; }
    /// Whether the body ended inside a text, whose length named more bytes than it held.
    bool hasOverrun() const { return m_overran; }
    bool isAccepted() const { return !m_rejected; }
    const uint8_t* getPosition() const { return m_next; }

private:
    size_t remaining() const { return static_cast<size_t>(m_end - m_next); }

    /// Whether `size` more bytes are there. If not, the body ends here, so that no later read fits either.
    bool fits(size_t size) {
        if (size <= remaining()) [[likely]]
            return true;
        m_end = m_next;
        m_ended = true;
        return false;
    }

    template <Scalar T>
    void read(T& value) {
        if (!fits(sizeof value))
            return;
        std::conditional_t<std::is_same_v<T, bool>, uint8_t, T> raw;
        std::memcpy(&raw, m_next, sizeof raw);
        m_next += sizeof raw;
        value = static_cast<T>(raw);
    }

    template <Record<Reader> T>
    void read(T& record) {
        if constexpr (SizedRecord<T>) {
            if (T::kWireSize <= remaining()) [[likely]] {
                // Over a block of constant size, the compiler drops the check of each field.
                readBlock(record, T::kWireSize);
            } else {
                // Cut short, a record is read as far as it goes, unless it travels as one copied block.
                if constexpr (!WholeBlock<T>)
                    readBlock(record, remaining());
                fits(T::kWireSize);
            }
        } else {
            record.fields(*this);
        }
    }

    template <class T, size_t N>
    void read(std::array<T, N>& array) {
        if constexpr (Scalar<T> && sizeof(T) == 1 && !std::is_same_v<T, bool>) {
            readBytes(array.data(), N);
        } else {
            for (T& element : array)
                read(element);
        }
    }

    template <class First, class Second>
    void read(std::pair<First, Second>& pair) {
        (*this)(pair.first, pair.second);
    }

    template <Collection T>
    void read(T& container) {
        read(list(container));
    }

    template <class Count, class Container, class Form>
    void read(const List<Count, Container, Form>& field) {
        Count count = 0;
        read(count);
        read(elements(field.container, count, field.rule, field.form));
    }

    template <class Count, class Container>
    void read(const CountOf<Count, Container>& field) {
        read(field.count);
    }

    template <class Count, class Container, class Form>
    void read(const Elements<Count, Container, Form>& field) {
        const ListRule& rule = field.rule;
        const size_t cap = std::min(rule.cap, field.container.max_size());
        const size_t announced = toSize(field.count);
        const size_t count = rule.surplus == Surplus::Absent ? std::min(announced, cap) : announced;
        m_rejected |= rule.surplus == Surplus::Refused && announced > cap;
        if (rule.surplus == Surplus::Dropped && announced > cap)
            return passOver(field, announced);
        // Never more than the cap, however many elements a hostile count announces.
        const size_t filled = rule.cap == kNoCap || rule.strict || rule.endsWithBody ? 0 : std::min(count, cap);
        if (m_ended && filled == 0)
            return;

        field.container.clear();
        if constexpr (requires { field.container.reserve(count); })
            field.container.reserve(std::min({count, cap, std::max(filled, remaining() / sizeof(Element<Container>))}));

        Element<Container> element{};
        for (size_t index = 0; index < count && (!m_ended || index < filled); ++index) {
            if constexpr (SizedRecord<Element<Container>>) {
                if (rule.cutEndsOnlyList && Element<Container>::kWireSize > remaining())
                    return;
            }
            if (!rule.heldElement)
                element = Element<Container>{};
            // What lies over the cap is only passed over: a body that ends inside it refuses nothing.
            const bool wasRejected = m_rejected;
            const bool begunInBody = !m_ended && remaining() > 0;
            field.form(*this, element);
            if (m_ended && index >= filled) {
                if (index >= cap)
                    m_rejected = wasRejected;
                m_rejected |= rule.strict && index < cap;
                if (rule.keepsCutElement && begunInBody && index < cap)
                    add(field.container, std::move(element), rule.duplicates);
                return;
            }
            if (index < cap)
                add(field.container, rule.heldElement ? Element<Container>(element) : std::move(element),
                    rule.duplicates);
        }
    }

    /// Reads a list's elements only to find what follows them.
    template <class Count, class Container, class Form>
    void passOver(const Elements<Count, Container, Form>& field, size_t count) {
        field.container.clear();
        for (size_t index = 0; index < count && !m_ended; ++index) {
            Element<Container> element{};
            field.form(*this, element);
        }
    }

    template <class Count, class Container, class Form>
    void read(const Pass<Count, Container, Form>& field) {
        for (size_t index = 0; index < toSize(field.count) && !m_ended; ++index) {
            Element<Container> dropped{};
            field.form(*this, index < field.container.size() ? field.container[index] : dropped);
        }
    }

    template <class Array, class Form>
    void read(const Slots<Array, Form>& field) {
        read(elements(field.array, field.array.max_size(), field.rule, field.form));
    }

    template <class Wire, class Value>
    void read(const As<Wire, Value>& field) {
        Wire raw{};
        read(raw);
        if (!m_ended)
            field.value = convert<Value>(raw);
    }

    void read(std::string& text) { read(bounded(text, kNoCap)); }
    void read(Bounded field);
    void read(Decimal field);
    void read(Padding padding) { m_next += fits(padding.size) ? padding.size : 0; }
    void read(Required) { m_rejected |= m_ended && !m_endedAtMark; }
    void read(MayEnd mark) { m_endedAtMark |= !m_ended && !fits(mark.nextFieldSize); }
    void readBytes(void* destination, size_t size);

    template <class T>
    void readBlock(T& record, size_t size) {
        Reader block(m_next, size);
        record.fields(block);
        m_next += size;
        m_rejected |= block.m_rejected;
    }

    template <class Container>
    static void add(Container& container, Element<Container>&& element, Duplicates duplicates) {
        if constexpr (Map<Container>) {
            if (duplicates == Duplicates::LastWins)
                container.erase(element.first);
        }
        if constexpr (Keyed<Container>)
            container.insert(std::move(element));
        else
            container.push_back(std::move(element));
    }

    const uint8_t* m_next;
    const uint8_t* m_end;
    bool m_ended = false;
    /// The body ended inside a length that a field announced.
    bool m_overran = false;
    bool m_endedAtMark = false;
    bool m_rejected = false;
};

} // namespace qf::wire
