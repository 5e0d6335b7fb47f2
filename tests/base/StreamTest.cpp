/*
 * Checks reading and writing of raw bytes, with numbers stored lowest byte first.
 */
#include "base/StreamReader.h"
#include "base/StreamWriter.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

TEST(StreamReader, AReadThatDoesNotFitChangesNothing) {
    const uint8_t bytes[] = {1, 2, 3};
    StreamReader reader(bytes);
    int32_t wide = -1;
    EXPECT_FALSE(reader.read(wide));
    EXPECT_EQ(wide, -1);
    // A null target is refused even for zero bytes.
    EXPECT_FALSE(reader.read(nullptr, 0));

    uint16_t narrow = 0;
    EXPECT_TRUE(reader.read(narrow));
    EXPECT_EQ(narrow, 0x0201);
    // Two bytes are already read, so adding SIZE_MAX would wrap to 1 and seem to fit.
    EXPECT_FALSE(reader.skip(SIZE_MAX)) << "position + count wraps around";
    EXPECT_TRUE(reader.skip(1));
    // The size is what remains to be read, not the whole buffer.
    EXPECT_EQ(reader.getSize(), 0u);

    reader.reset();
    EXPECT_EQ(reader.getBuffer(), bytes);
}

TEST(StreamWriter, GrowsPastItsCapacityAndRefusesNull) {
    StreamWriter writer(2);
    EXPECT_TRUE(writer.write(int32_t{-2}));
    EXPECT_FALSE(writer.write(nullptr, 1));
    EXPECT_THAT(writer.getBytes(), testing::ElementsAre(0xfe, 0xff, 0xff, 0xff));
}

} // namespace
} // namespace qf
