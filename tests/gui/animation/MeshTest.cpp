/*
 * Loads meshes from real and in-memory files and judges them by the colour at the middle of the
 * window, where the die's red pip lies. The tests go from the description in XML to the body and
 * the picture it names, and on to the drawn frame. Damaged bodies are put in through MemoryFiles,
 * which stands in for the files of that name while it lives.
 */
#include "gui/animation/Mesh.h"

#include "gui/animation/MeshData.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/IShader.h"
#include "gui/render/ITexture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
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
    // The address is kept because the check below is about identity: a buffer made anew after the
    // loss would leave holders of the old pointer with nothing valid.
    const VertexBuffer* buffer = &mesh->getMeshData()->getVertexBuffer(0);
    loseContext();
    // The tint keeps red and takes green and blue to zero, so a red of 200 must come out as
    // 0xC80000.
    EXPECT_THAT(pixelAt(480, 320), IsColor(pip.r << 16));
    EXPECT_EQ(&mesh->getMeshData()->getVertexBuffer(0), buffer) << "the pieces' buffers are filled again in place";
}

// A mesh whose picture is not in memory loads it in its first draw, and the new screen shows it on its first frame.
TEST_F(MeshTest, AMeshsPictureIsLoadedInTheFirstFrameOfTheScreenThatShowsIt) {
    const auto read = [](const char* path) {
        std::string bytes;
        EXPECT_TRUE(IFileUtil::getInstance()->readFileIntoString(bytes, path));
        return bytes;
    };
    // The die is copied under a path of its own, so that its texture cannot already be in memory
    // from the tests that use meshes/die.png.
    MemoryFiles files{{"late/die.xml", R"(<m mesh="die.mesh"><Material id="0" vertattr="0" texture0="die.png"/></m>)"},
                      {"late/die.mesh", read("meshes/die.mesh")},
                      {"late/die.png", read("meshes/die.png")}};
    load(R"(<Panel style="cs_gold" width="960" height="640"/>)");
    driver.frame();
    Engine& engine = *Engine::getInstance();
    // Draws exactly one frame and reads that one back, so a picture that arrived a frame late
    // would fail the test.
    const auto drawnAt = [&engine](float x, float y) {
        engine.draw();
        return colorAt(Image::readFrame(engine.frameSize()), x, y);
    };

    Screen next;
    auto* mesh = next.addChild(std::make_unique<Mesh>());
    ASSERT_TRUE(mesh->setMeshData("late/die.xml"));
    mesh->setPosition({380, 220, 0});
    mesh->setSize({200, 200, 0});
    ui().setCurrentScreen(&next);
    ui().systemUpdate(0);
    // Setting the data and updating the screen must not have loaded the picture yet, or the draw
    // below would prove nothing.
    EXPECT_EQ(IRenderSystem::getInstance()->findTexture("late/die.png"), nullptr);
    const Rgba pip = drawnAt(480, 320);
    EXPECT_GT(pip.r, 2 * pip.g);
    EXPECT_TRUE(IRenderSystem::getInstance()->findTexture("late/die.png")->hasTexState(TextureState::Created));
    // The other screen is a local, so the fixture's screen has to be current again before it is
    // destroyed.
    ui().setCurrentScreen(&screen());
}

TEST_F(MeshTest, RefusesADamagedBody) {
    std::string good;
    ASSERT_TRUE(IFileUtil::getInstance()->readFileIntoString(good, "meshes/die.mesh"));
    // Overwrites two bytes. At offset + 2 they are the upper half of a little-endian 32-bit field,
    // which makes a count or length of at least 0x7FFF0000, far more than the file holds.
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
    // After the refusals getMeshFile still gives m.xml, and the same path must be read again
    // rather than be remembered as a failure.
    EXPECT_TRUE(mesh.setMeshData(mesh.getMeshFile()));

    // Refused as quietly as any other failure.
    files.add("a/../m.mesh", good);
    // The body does exist under the joined path a/../m.mesh, so the refusal comes from the path
    // that leaves the folder and not from an absent file.
    files.add("a/m.xml", R"(<m mesh="../m.mesh"/>)");
    EXPECT_FALSE(mesh.setMeshData("a/m.xml"));
}

TEST_F(MeshTest, ABodyIsReadWhenTheMeshShaderDeclaresNoLayoutAndDrawsNothing) {
    std::string body, picture;
    ASSERT_TRUE(IFileUtil::getInstance()->readFileIntoString(body, "meshes/die.mesh"));
    ASSERT_TRUE(IFileUtil::getInstance()->readFileIntoString(picture, "meshes/die.png"));
    MemoryFiles files{{"bare/die.xml", R"(<m mesh="die.mesh"><Material id="0" vertattr="0" texture0="die.png"/></m>)"},
                      {"bare/die.mesh", body},
                      {"bare/die.png", picture},
                      {std::string(IShader::SHADER_MESH), "<shader/>"}};
    const ExpectedError noLayout("no attributes element");
    auto* mesh = load<Mesh>(R"(<Mesh x="380" y="220" width="200" height="200"/>)");
    ASSERT_TRUE(mesh->setMeshData("bare/die.xml"));
    // The size comes from the body, so it is known even though the shader gives no layout to draw
    // with.
    EXPECT_EQ(mesh->getBestSize(), (Vector3{64, 64, 0}));
    const Rgba centre = pixelAt(480, 320);
    EXPECT_FALSE(centre.r > 2 * centre.g) << "no pip is drawn";
}

} // namespace
} // namespace qf
