/*
 * Tests the matrix builders, the inverse, the decomposition, the quaternions and the random
 * numbers of UiMath. Transforms are often judged by where they take a point, with project adding
 * the divide by w that a projection needs. Expected values are worked out by hand or reached by a
 * second route.
 */
#include "base/math/UiMath.h"

#include "tests/support/Matchers.h"

namespace qf {
namespace {

constexpr float kTolerance = 1e-4f;

MATCHER_P(IsNear, expected, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return (arg - expected).length() < kTolerance;
}

Vector3 project(const Matrix4x4& matrix, const Vector3& point) {
    const Vector4 clip = matrix * Vector4{point.x, point.y, point.z, 1};
    return Vector3{clip.x, clip.y, clip.z} / clip.w;
}

TEST(UiMath, ProductAppliesItsRightFactorFirst) {
    Matrix4x4 move, turn;
    UiMath::buildTranslateMatrix(move, 10, 0, 0);
    UiMath::buildRotationXYZMatrix(turn, {UiMath::PI_2, 0, UiMath::PI_2});
    // turn takes {1, 2, 0} to {0, 1, 2}, then move adds 10 to x. With the factors swapped, the 10
    // would be turned as well.
    EXPECT_THAT((move * turn * Vector3{1, 2, 0}), IsNear(Vector3{10, 1, 2}));
}

TEST(UiMath, InverseUndoesATransformAndASingularOneBecomesTheIdentity) {
    Matrix4x4 lens, view;
    UiMath::buildPerspectiveFovMatrix(lens, 60, 960, 640, 1, 10);
    UiMath::buildLookAtMatrix(view, {1, 2, 3}, {0, 1, 0}, UiMath::VEC3_UP);
    const Matrix4x4 product = (lens * view).invert() * lens * view;
    EXPECT_THAT(product.m, testing::Pointwise(testing::FloatNear(kTolerance), UiMath::MAT4_IDENTITY.m));

    // The zero on y makes the determinant zero, so no inverse exists and invert answers with the
    // exact identity.
    UiMath::buildScaleMatrix(view, 2, 0, 2);
    EXPECT_EQ(view.invert(), UiMath::MAT4_IDENTITY);
}

TEST(UiMath, ProjectionsMapTheirVolumeOntoTheUnitCube) {
    Matrix4x4 matrix;
    UiMath::buildOrthoMatrix(matrix, 2, 6, 1, 3, 1, 5);
    // This is the right, bottom, far corner: the view looks down negative z, so the far distance 5
    // lies at z = -5.
    EXPECT_THAT(project(matrix, {6, 1, -5}), IsNear(Vector3{1, -1, 1}));
    UiMath::buildFrustumMatrix(matrix, 2, 6, 1, 3, 1, 5);
    EXPECT_THAT(project(matrix, {2, 3, -1}), IsNear(Vector3{-1, 1, -1}));
    UiMath::buildPerspectiveFovMatrix(matrix, UiMath::PI_2, 2, 1, 5);
    // Half of PI_2 has a tangent of 1, so at depth 5 the view reaches 5 up and, with an aspect of
    // 2, 10 sideways.
    EXPECT_THAT(project(matrix, {10, 5, -5}), IsNear(UiMath::VEC3_ONE));
}

TEST(UiMath, DecomposesATransform) {
    Matrix4x4 move, turn, stretch;
    UiMath::buildTranslateMatrix(move, 1, 2, 3);
    UiMath::buildRotationZMatrix(turn, 0.5f);
    UiMath::buildScaleMatrix(stretch, 2, 3, 4);
    Vector3 scale, rotation, translation;
    UiMath::getScaleRotationFromMatrix(scale, rotation, move * turn * stretch);
    UiMath::getTranslationFromMatrix(translation, move);
    EXPECT_THAT(scale, IsNear(Vector3{2, 3, 4}));
    // The getters give the opposite sign to what the builders took: 0.5 comes back as -0.5.
    EXPECT_THAT(rotation, IsNear(Vector3{0, 0, -0.5f}));
    EXPECT_THAT(translation, IsNear(Vector3{-1, -2, -3}));

    UiMath::buildScaleMatrix(stretch, 2, 0, 4);
    UiMath::getScaleRotationFromMatrix(scale, rotation, turn * stretch);
    EXPECT_EQ(rotation, UiMath::VEC3_ZERO);
}

TEST(UiMath, QuaternionsFromAnglesAndFromTheirMatrixAgree) {
    // One case for each component being the largest.
    for (const Vector3 angles : {Vector3{0.1f, 0.2f, 0.3f}, {3, 0.2f, 0.3f}, {0.1f, 3, 0.3f}, {0.1f, 0.2f, 3}}) {
        Matrix4x4 matrix;
        Quaternion a, b;
        UiMath::buildRotationXYZMatrix(matrix, angles);
        UiMath::buildQuaternionFromMatrix(a, matrix);
        UiMath::buildQuaternionFromEulerXYZ(b, angles.x, angles.y, angles.z);
        // q and -q are the same rotation, so only the size of the dot product counts.
        EXPECT_NEAR(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1, kTolerance);
    }
}

TEST(UiMath, RandomNumbersStayInTheirRangeEvenAnEmptyOne) {
    EXPECT_EQ(UiMath::random(7, 7), 7);
    EXPECT_EQ(UiMath::random(7.0f, 7.0f), 7.0f);
    // For whole numbers the upper bound is left out.
    for (int draw = 0; draw < 100; ++draw)
        EXPECT_THAT(UiMath::random(-1, 1), testing::AnyOf(-1, 0));
}

} // namespace
} // namespace qf
