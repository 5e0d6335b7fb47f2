/*
 * Loads shader files, packaged ones and others written on the spot, and checks both what is turned
 * down and what is drawn. The loading tests replace a file in memory and compare the log with the
 * expected reason. The drawing tests set uniforms after beginRender() and read the picture back
 * from a frame. Between the two stand the vertex layout, which must match the size of the vertices
 * handed over, and the count of draw calls, which includes draws that show nothing but not those
 * that are refused.
 */
#include "gui/render/IShader.h"
#include "gui/render/VertexBuffer.h"
#include "gui/render/VertexCache.h"
#include "platform/gl/GlStub.h"
#include "tests/gui/render/CanvasTest.h"
#include "tests/support/LogGuard.h"

#include <filesystem>
#include <functional>

namespace qf {
namespace {

using ShaderTest = CanvasTest;

const std::string kPosition = R"(<attribute size="4" type="AIT_FLOAT" name="a_position"/>)";

// Writes a shader file that is sound but for what the caller passes in, so a failure can be traced
// to the attributes or to the vertex source.
std::string shaderFile(const std::string& attributes, const std::string& vertexSource = "position.vert") {
    return "<shader vertex_shader='" + vertexSource + "' fregment_shader='flat.frag'><attributes>" + attributes +
           "</attributes></shader>";
}

TEST_F(ShaderTest, EveryPackagedShaderBuilds) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(QF_TEST_CONTENT_DIR "/shaders")) {
        if (file.path().extension() == ".shader")
            count += m_system.createShader("shaders/" + file.path().filename().string()) != nullptr;
    }
    EXPECT_GT(count, 0);
}

TEST_F(ShaderTest, AFaultyFileIsNamedInTheLogAndTriedAgain) {
    // Both ends of the allowed count are tested: no attribute at all and nine of them are turned
    // down with the same message.
    std::string nineAttributes;
    for (int i = 0; i < 9; ++i)
        nineAttributes += kPosition;
    m_files->add("shaders/nonsense.vert", "nonsense");
    const std::pair<std::string, const char*> cases[] = {
        {"<shader", "failed, error="},
        {"<!-- nothing -->", "no root element"},
        {"<shader/>", "no attributes element"},
        {shaderFile(""), "count out of boundary"},
        {shaderFile(nineAttributes), "count out of boundary"},
        {shaderFile("<attribute size='0' type='AIT_FLOAT' name='a'/>"), "no size attributes"},
        // GL takes at most four components, and would go on reading through the attribute's last pointer.
        {shaderFile("<attribute size='5' type='AIT_FLOAT' name='a'/>"), "no size attributes"},
        {shaderFile("<attribute size='4' name='a'/>"), "no type attributes"},
        {shaderFile("<attribute size='4' type='AIT_FLOAT'/>"), "no name attributes"},
        {shaderFile(kPosition, "nonsense.vert"), "Compile vertex shader failed nonsense"},
        {shaderFile(kPosition, "absent.vert"), "Link program failed"},
    };
    for (const auto& [text, reason] : cases) {
        // The same path is used for each fault, so a result remembered from an earlier round would
        // show up as the wrong reason.
        m_files->add("shaders/test.shader", text);
        // Lets further error lines pass; the two guards below still demand the file's name and the
        // reason.
        const ToleratedError details("");
        const ExpectedError named("shaders/test.shader");
        const ExpectedError explained(reason);
        EXPECT_EQ(m_system.createShader("shaders/test.shader"), nullptr) << text;
    }
    // A sound file under the name that has just failed must load, so failures are not remembered.
    m_files->add("shaders/test.shader", shaderFile(kPosition));
    EXPECT_NE(m_system.createShader("shaders/test.shader"), nullptr);
}

TEST_F(ShaderTest, AFailureThatTheDriverDoesNotExplainIsStillAFailure) {
    // Fails the compile query in the first round and the link query in the second.
    for (const auto query : {&GlFunctions::GetShaderiv, &GlFunctions::GetProgramiv}) {
        const GlStub stub;
        // GL uses the same function for the status and for the length of its log, so 0 means both
        // that it failed and that there is no text to report.
        gl.*query = [](GLuint, GLenum, GLint* result) { *result = 0; };
        // Without its first letter the word matches at the start of a sentence as well as within
        // one.
        const ExpectedError error("ailed");
        EXPECT_EQ(m_system.createShader(IShader::SHADER_UI_POS_COLOR), nullptr);
        // The program is given back once, whichever of the two steps failed.
        EXPECT_EQ(stub.calls("DeleteProgram"), 1u);
    }
}

TEST_F(ShaderTest, AttributesArePackedInOrderUpToAnUnknownType) {
    m_files->add("shaders/test.shader", shaderFile(kPosition + R"(
        <attribute size="2" type="AIT_SHORT" name="b"/> <attribute size="4" type="AIT_UNSIGNED_BYTE" name="c"/>
        <attribute size="1" type="AIT_DOUBLE" name="d"/> <attribute size="1" type="AIT_FLOAT" name="e"/>)"));
    const VertexAttribute& layout = *m_system.createShader("shaders/test.shader")->getVertexAttribute();
    // Four floats take bytes 0 to 15 and two shorts bytes 16 to 19, so the four unsigned bytes
    // start at 20.
    EXPECT_EQ(layout.getAttributeItem(2)->offset, 20);
    EXPECT_EQ(layout.getAttributeItem(3), nullptr);
    // Reading stops at the unknown type, so the float after it is left out too. The stride is 16 +
    // 4 + 4 = 24, not 28.
    EXPECT_EQ(layout.getStride(), 24);
}

TEST_F(ShaderTest, VerticesOfAnotherSizeThanTheFileDeclaresAreNotDrawn) {
    // Downloaded files whose layout reads more bytes a vertex than are drawn, which GL would read past the end.
    const std::string kSpare = R"(<attribute size="4" type="AIT_FLOAT" name="a_spare"/>)";
    const std::string kUv = R"(<attribute size="2" type="AIT_FLOAT" name="a_uv"/>)";
    // This layout comes to 16 + 8 + 16 + 16 = 56 bytes a vertex, the last 16 of them for the spare
    // attribute.
    m_files->add("shaders/wide_batch.shader",
                 "<shader vertex_shader='batch.vert' fregment_shader='picture.frag'><attributes>" + kPosition + kUv +
                     R"(<attribute size="4" type="AIT_FLOAT" name="a_color"/>)" + kSpare + "</attributes></shader>");
    // Four floats and two more make 24 bytes, although the buffer below is set up from a
    // rectangle's corners alone.
    m_files->add("shaders/wide_position.shader", shaderFile(kPosition + kUv));
    addImage("green.png", Image({1, 1}, kGreen));
    ITexture* texture = m_system.createTexture2D("green.png", "test");

    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a batch",
         [&] {
             IShader* shader = m_system.createShader("shaders/wide_batch.shader");
             VertexCacheMgr::getInstance()->addRect({shader, texture}, m_transform, {.size = {8, 8, 0}});
             // Without the flush the batch would wait for the end of the frame, after the draw
             // calls have been compared.
             VertexCacheMgr::getInstance()->flush();
         }},
        {"a buffer",
         [&] {
             IShader* shader = m_system.createShader("shaders/wide_position.shader");
             VertexBuffer buffer;
             buffer.setupRectVertexBuffers(Vector3{}, Vector3{8, 8, 0});
             shader->beginRender(true);
             shader->drawTriangleList(buffer);
         }},
    };
    for (const auto& [what, draw] : cases) {
        const ExpectedError error("declares vertices of");
        const Image image = frame([&] {
            const unsigned before = m_system.getDrawCallsSoFar();
            draw();
            // A refused draw is not counted, unlike a draw that is carried out and shows nothing.
            EXPECT_EQ(m_system.getDrawCallsSoFar(), before) << what;
        });
        EXPECT_EQ(image.pixel(2, 2), kBlack) << what;
    }
}

TEST_F(ShaderTest, EveryDrawIsADrawCallEvenOneThatShowsNothing) {
    IShader& shader = *m_system.createShader(IShader::SHADER_UI_POS_COLOR);
    const Vector4 corners[] = {{0, 0, 0, 1}, {0, 8, 0, 1}, {8, 8, 0, 1}};
    const uint16_t triangle[] = {0, 1, 2};
    const struct {
        const char* what;
        std::span<const uint16_t> indices;
        bool programLost;
    } cases[] = {
        {"of no triangles", {}, false},
        {"of a shader whose program went with its context", triangle, true},
    };
    for (const auto& [what, indices, programLost] : cases) {
        VertexBuffer buffer;
        buffer.setupBuffers(std::as_bytes(std::span(corners)), sizeof(Vector4), indices);
        if (programLost)
            shader.destroyShader();
        frame([&] {
            shader.beginRender(true);
            const unsigned before = m_system.getDrawCallsSoFar();
            shader.drawTriangleList(buffer);
            // Counted although no pixel changes: one more than before, with an empty index list as
            // well as with a lost program.
            EXPECT_EQ(m_system.getDrawCallsSoFar(), before + 1) << what;
        });
        // Builds the program again, so the shader is not left without one.
        if (programLost)
            shader.reload();
    }
}

TEST_F(ShaderTest, AMaskOnASecondUnitCutsOutThePicture) {
    Image mask({2, 1}, kWhite);
    // The left half of the mask lets the picture through and the right half, with alpha 0, hides
    // it.
    mask.pixel(1, 0).a = 0;
    addImage("mask.png", mask);
    addImage("green.png", Image({1, 1}, kGreen));
    // Position, picture coordinates and mask coordinates of a triangle that covers the surface.
    const float vertices[][8] = {{-1, -1, 0, 1, 0, 0, 0, 0}, {3, -1, 0, 1, 0, 0, 2, 0}, {-1, 3, 0, 1, 0, 0, 0, 0}};
    // The triangle reaches from -1 to 3 in x while the mask coordinate runs from 0 to 2, so the
    // visible part from -1 to 1 gets exactly 0 to 1. Pixel 10 of 128 falls at about 0.08, in the
    // left texel, and pixel 120 at about 0.94, in the right one.
    const uint16_t indices[] = {0, 1, 2};

    const Image image = frame([&] {
        IShader& shader = *m_system.createShader(IShader::SHADER_PICTURE_MASK);
        shader.beginRender(true);
        shader.setMatrix4x4(IShader::U_MAT_MODEL_VIEW_PROJ, UiMath::MAT4_IDENTITY);
        EXPECT_TRUE(shader.setTexture(IShader::U_TEXTURE, m_system.createTexture2D("green.png", "test"), 0));
        // The mask goes on unit 1, as unit 0 already holds the picture and each sampler needs its
        // own.
        EXPECT_TRUE(shader.setTexture(IShader::U_TEXTURE2, m_system.createTexture2D("mask.png", "test"), 1));
        shader.setVector4(IShader::U_COLOR, UiMath::VEC4_ONE);
        shader.setFloat(IShader::U_MASK_SCALE, 1);
        shader.setFloat(IShader::U_MUL_FACTOR, 1);
        // A uniform that cannot be set on this shader is reported by false, and the drawing goes
        // on regardless.
        EXPECT_FALSE(shader.setFloat(IShader::U_SMOOTH, 1));
        shader.drawTriangleList(vertices, indices);
    });
    EXPECT_EQ(image.pixel(10, 10), kGreen);
    EXPECT_EQ(image.pixel(120, 10), kBlack);
}

TEST_F(ShaderTest, ADistanceFieldGivesAGlyphAnOutlineAndNothingBeyond) {
    Image field({3, 1}, kWhite);
    // As a fraction this is 112 / 255, about 0.44. It lies below the glyph centre of 0.49 by more
    // than the smoothing of 0.03, so the texel takes the outline's colour instead of the glyph's.
    field.pixel(1, 0).a = 112; // One texel outside the edge.
    field.pixel(2, 0).a = 0;
    addImage("field.png", field);

    const Image image = frame([&] {
        IShader* shader = m_system.createShader(IShader::SHADER_UI_FONT_POS_UV_OUTLINE);
        shader->beginRender(true);
        shader->setVector4(IShader::U_COLOR, UiMath::VEC4_ONE);
        shader->setFloat(IShader::U_SMOOTH, 0.03f);
        shader->setFloat(IShader::U_GLYPH_CENTER, 0.49f);
        shader->setFloat(IShader::U_OUTLINE_CENTER, 0.51f);
        shader->setVector3(IShader::U_OUTLINE_COLOR, 0, 0, 1);
        // Three units for three texels, so each pixel shows one texel. The red of the glyph comes
        // from the paint, since U_COLOR is all ones.
        VertexCacheMgr::getInstance()->addRect({shader, m_system.createTexture2D("field.png", "test"), {1, 0, 0, 1}},
                                               m_transform, {.size = {3, 1, 0}});
    });
    EXPECT_EQ(image.pixel(0, 0), kRed);
    EXPECT_EQ(image.pixel(1, 0), kBlue);
    EXPECT_EQ(image.pixel(2, 0), kBlack);
}

TEST_F(ShaderTest, AGreyPictureTakesHalfTheMemoryAndDrawsTheSame) {
    // Three texels a row, so that the rows of the grey texture do not fall on four bytes.
    Image grey({3, 2}, kWhite);
    grey.pixel(1, 0) = {128, 128, 128, 255};
    grey.pixel(2, 0).a = 0;
    grey.pixel(0, 1) = {64, 64, 64, 255};
    addImage("grey.png", grey);
    Image tinted = grey;
    // A single texel with a colour cast is enough to keep the whole picture from being stored as
    // grey.
    tinted.pixel(2, 1).b = 0;
    addImage("tinted.png", tinted);

    ITexture* greyTexture = m_system.createTexture2D("grey.png", "test");
    ITexture* tintedTexture = m_system.createTexture2D("tinted.png", "test");
    // Grey and alpha take two bytes a texel where full colour takes four. A row of three is then 6
    // bytes, and GL's default alignment of 4 would look for the second row at byte 8.
    EXPECT_EQ(2 * greyTexture->getTexMemoryDataSize(), tintedTexture->getTexMemoryDataSize());

    const Image image = frame([&] {
        IShader* shader = m_system.createShader(IShader::SHADER_UI_POS_UV_COLOR);
        VertexCacheMgr::getInstance()->addRect({shader, greyTexture}, m_transform, {.size = {3, 2, 0}});
    });
    EXPECT_EQ(image.pixel(0, 0), kWhite);
    EXPECT_THAT(image.pixel(1, 0), IsRgb(128, 128, 128));
    // White with alpha 0 leaves the black background, so the alpha is kept along with the grey.
    EXPECT_EQ(image.pixel(2, 0), kBlack);
    // The second row is the one that would come out wrong if the rows were read at the wrong
    // distance.
    EXPECT_THAT(image.pixel(0, 1), IsRgb(64, 64, 64));
    EXPECT_EQ(image.pixel(2, 1), kWhite);
}

} // namespace
} // namespace qf
