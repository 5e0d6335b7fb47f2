#include "gui/animation/Mesh.h"

#include "tests/gui/GuiTest.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using MeshTest = GuiTest;

TEST_F(MeshTest, IsCentredTintedByPieceAndSurvivesALostContext) {
    auto* mesh =
        load<Mesh>(R"(<Mesh x="380" y="220" width="200" height="200"><mesh_file value="meshes/die.xml"/></Mesh>)");
    EXPECT_EQ(mesh->getBestSize(), (Vector3{64, 64, 0}));
    // The one's red pip, rather than the six behind it.
    const Rgba pip = pixelAt(480, 320);
    EXPECT_GT(pip.r, 2 * pip.g);

    mesh->setPieceColorScale("die", {1, 0, 0, 1});
    loseContext();
    EXPECT_THAT(pixelAt(480, 320), IsColor(pip.r << 16));
}

TEST_F(MeshTest, RefusesADamagedBody) {
    std::string good;
    ASSERT_TRUE(IFileUtil::getInstance()->readFileIntoString(good, "meshes/die.mesh"));
    const auto patched = [&](size_t offset) { return std::string(good).replace(offset, 2, "\xFF\x7F"); };
    constexpr size_t kPieceCount = 32, kVertexLength = 88, kIndexCount = 92;

    MemoryFiles files{{"m.xml", R"(<m mesh="m.mesh"/>)"}};
    Mesh mesh;
    for (const std::string& body :
         {patched(0), patched(kPieceCount + 2), patched(kVertexLength + 2), patched(kIndexCount + 2),
          patched(good.size() - 2), good.substr(0, good.size() - 1)}) {
        files.add("m.mesh", body);
        EXPECT_FALSE(mesh.setMeshData("m.xml"));
    }
    files.add("m.mesh", good);
    EXPECT_TRUE(mesh.setMeshData(mesh.getMeshFile()));
}

} // namespace
} // namespace qf
