/*
 * Turns the fields that a message names into bytes. operator() hands them, left to right, to the
 * write overload that each type selects; composite kinds call back into write until scalars and
 * texts reach the stream. Lists split into a count and its elements. A failure only sets a flag
 * that is not cleared again, so the caller asks isAccepted() once the field list has run; what was
 * written before stays in the stream.
 */
#pragma once

#include "base/StreamWriter.h"
#include "protocol/codec/Kinds.h"

namespace qf::wire {

/// Runs a field list into a stream. Counts are derived from the elements; one that does not fit its
/// field fails the message.
class Writer {
public:
    explicit Writer(StreamWriter& stream) : m_stream(stream) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (write(fields), ...);
    }

    /// For the rare field list that must refuse to send its content.
    void reject() { m_rejected = true; }

    static constexpr bool isReading() { return false; }
    static constexpr bool hasEnded() { return false; }
    bool isAccepted() const { return !m_rejected; }

private:
    template <Scalar T>
    void write(const T& value) {
        m_stream.write(&value, sizeof value);
    }

    template <Record<Writer> T>
    void write(T& record) {
        // Measuring the stream catches a field list that no longer matches kWireSize, which would
        // shift all that the reader takes for later fields.
        const size_t start = m_stream.getLength();
        record.fields(*this);
        if constexpr (SizedRecord<T>)
            m_rejected |= m_stream.getLength() - start != T::kWireSize;
    }

    template <class T, size_t N>
    void write(std::array<T, N>& array) {
        if constexpr (Scalar<T>) {
            m_stream.write(array.data(), N * sizeof(T));
        } else {
            for (T& element : array)
                write(element);
        }
    }

    template <class First, class Second>
    void write(std::pair<First, Second>& pair) {
        (*this)(pair.first, pair.second);
    }

    template <Collection T>
    void write(T& container) {
        write(list(container));
    }

    template <class Count, class Container, class Form>
    void write(const List<Count, Container, Form>& field) {
        // The cap applies before the count is written, so both agree: 12,000 elements under a
        // writeCap of 10,000 announce and send 10,000.
        const auto count = writeCount<Count>(std::min(field.container.size(), field.rule.writeCap));
        write(elements(field.container, count, field.rule, field.form));
    }

    template <class Count, class Container>
    void write(const CountOf<Count, Container>& field) {
        // This fills the field list's own local; Elements and Pass refer to it rather than copy
        // it, so they see the value when their turn comes.
        field.count = writeCount<Count>(field.container.size());
    }

    template <class Count, class Container, class Form>
    void write(const Elements<Count, Container, Form>& field) {
        // A count written apart may announce more elements than the list's sender lets travel.
        const size_t count = std::min(toSize(field.count), field.rule.writeCap);
        // A count above the container's size would take the iterator past its end. The message
        // fails instead, and the loop sends no element.
        m_rejected |= count > field.container.size();
        auto next = field.container.begin();
        for (size_t index = 0; index < count && !m_rejected; ++index, ++next) {
            if constexpr (Keyed<Container>) {
                Element<Container> copy = *next; // A key cannot be handed out as it is: it is const.
                field.form(*this, copy);
            } else {
                field.form(*this, *next);
            }
        }
    }

    template <class Count, class Container, class Form>
    void write(const Pass<Count, Container, Form>& field) {
        for (size_t index = 0; index < toSize(field.count); ++index) {
            Element<Container> blank{};
            field.form(*this, index < field.container.size() ? field.container[index] : blank);
        }
    }

    template <class Array, class Form>
    void write(const Slots<Array, Form>& field) {
        // With max_size() as the count, the number of entries sent is fixed; slots beyond size()
        // go out blank.
        write(pass(field.array, field.array.max_size(), field.form));
    }

    template <class Wire, class Value>
    void write(const As<Wire, Value>& field) {
        write(convert<Wire>(field.value));
    }

    void write(const std::string& text);
    // The cap binds reading only: a longer text is sent whole.
    void write(Bounded field) { write(field.text); }
    void write(Decimal field);
    void write(Padding padding);
    void write(Required) {}
    void write(MayEnd) {}

    template <class Count>
    Count writeCount(size_t size) {
        // Checked before the cast: 70,000 elements under a uint16_t count would otherwise be
        // announced as 4,464.
        m_rejected |= !std::in_range<Count>(size);
        const auto count = static_cast<Count>(size);
        write(count);
        return count;
    }

    StreamWriter& m_stream;
    bool m_rejected = false;
};

} // namespace qf::wire
