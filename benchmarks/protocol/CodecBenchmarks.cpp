/*
 * Times the decoding of a list of 1,000 records of twelve integers through the message codec
 * against a hand-written loop over the same bytes. The body is encoded once, outside the timed
 * loop, and both decoders start from its first byte each time. They are first compared with each
 * other, then handed to measureRatio, which runs the benchmark's loop and gives the ratio that is
 * held to its limit.
 */
#include "base/StreamWriter.h"
#include "benchmarks/support/Limits.h"
#include "protocol/codec/Codec.h"

#include <cstring>

namespace qf {
namespace {

constexpr size_t kRecords = 1'000;

struct Record {
    // Twelve fields of four bytes: 12 * 4 = 48. It must follow the fields, since the loop by hand
    // relies on it for its bounds.
    static constexpr size_t kWireSize = 48;

    int32_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0, i = 0, j = 0, k = 0, l = 0;

    bool operator==(const Record&) const = default;
    void fields(auto& io) { io(a, b, c, d, e, f, g, h, i, j, k, l); }
};

struct MsgRecords : Message<MsgRecords, 1> {
    std::vector<Record> records;

    void fields(auto& io) { io(wire::streamList(records)); }
};

/// What one would write without the codec: a single check for each record, and no call.
[[gnu::always_inline]] inline void decodeByHand(const uint8_t* next, size_t size, std::vector<Record>& records) {
    const uint8_t* const end = next + size;
    const auto take = [&next] {
        int32_t value = 0;
        std::memcpy(&value, next, sizeof value);
        next += sizeof value;
        return value;
    };
    if (size < sizeof(uint32_t))
        return;
    const size_t count = static_cast<uint32_t>(take());
    // The count comes from the data, so the room reserved is capped by what the bytes could hold:
    // a count of a million in 100 bytes reserves 100 / 48 = 2 records.
    records.reserve(std::min(count, size / Record::kWireSize));
    for (size_t index = 0; index < count && static_cast<size_t>(end - next) >= Record::kWireSize; ++index) {
        // Braces fix the order of evaluation from left to right, so the first take() fills the
        // first field. Function arguments would leave that order open.
        records.push_back(
            {take(), take(), take(), take(), take(), take(), take(), take(), take(), take(), take(), take()});
    }
}

/// Both sides start from an empty list and include freeing it. The codec is reached as the network reaches it.
void decodeRecords(benchmark::State& state) {
    StreamWriter body;
    body.write(static_cast<uint32_t>(kRecords));
    // 1,000 * 48 / 4 = 12,000 values, each different, so that a field read from the wrong place
    // shows in the comparison.
    for (size_t value = 0; value < kRecords * Record::kWireSize / sizeof(int32_t); ++value)
        body.write(static_cast<int32_t>(value));

    const auto byCodec = [&] {
        MsgRecords message;
        IMsg* opaque = &message;
        // Hides from the optimiser what the pointer refers to, so it cannot settle the call below
        // in advance.
        benchmark::DoNotOptimize(opaque);
        StreamReader reader(body.getBytes());
        opaque->fromStream(reader);
        return std::move(message.records);
    };
    const auto byHand = [&] {
        std::vector<Record> records;
        decodeByHand(body.getBytes().data(), body.getLength(), records);
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
        return records;
    };
    // The size is checked too, as two empty lists would also agree.
    const bool agree = byCodec() == byHand() && byHand().size() == kRecords;
    reportAtMost(state, "decodings that differ", agree ? 0 : 1, 0);
    reportAtMost(state, "codec / hand-written loop", measureRatio(state, byCodec, byHand), 1.5);
}
QF_RATIO_BENCHMARK(decodeRecords);

} // namespace
} // namespace qf
