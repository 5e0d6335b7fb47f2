#pragma once

#include "base/math/Matrix3x3.h"
#include "base/math/Matrix4x4.h"
#include "base/math/Quaternion.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"

namespace qf {

/// Builds and takes apart transforms. Angles are in radians, rotations are right-handed, and every builder
/// overwrites the whole of its output.
class UiMath {
public:
    UiMath() = delete;

    static constexpr float FLOAT_MAX = 3.4028235e38f;
    static constexpr float FLOAT_MIN = 1.17549435e-38f;
    static constexpr float FRAME_TIME = 1.0f / 60;
    static constexpr float TOL = 1e-5f;      ///< The tolerance of comparisons.
    static constexpr float RHO = 0.0023769f; ///< The density of air, in slugs a cubic foot.
    static constexpr float G = -32.174f;     ///< Gravity, in feet a second squared.
    static constexpr float PI = 3.1415927f;
    static constexpr float PIX2 = PI * 2;
    static constexpr float PI_2 = PI / 2;

    static constexpr Vector2 VEC2_ZERO{0, 0};
    static constexpr Vector2 VEC2_ONE{1, 1};
    static constexpr Vector3 VEC3_ZERO{0, 0, 0};
    static constexpr Vector3 VEC3_ONE{1, 1, 1};
    static constexpr Vector3 VEC3_UP{0, 1, 0};
    static constexpr Vector4 VEC4_ZERO{0, 0, 0, 0};
    static constexpr Vector4 VEC4_ONE{1, 1, 1, 1}; ///< Also the neutral colour.
    static constexpr Matrix3x3 MAT3_IDENTITY{};
    static constexpr Matrix4x4 MAT4_IDENTITY{};

    static constexpr float radians(float degrees) { return degrees * kRadiansPerDegree; }
    /// Converts in place.
    static constexpr void radians(Vector3& angles) { angles *= kRadiansPerDegree; }
    static constexpr float degrees(float radians) { return radians * 180 / PI; }

    /// From 0 up to, but never, 1. The first call seeds the generator.
    static float random();
    static float random(float min, float max);
    /// From min up to, but never, max; min when the two are equal.
    static int random(int min, int max);

    static void buildPerspectiveFovMatrix(Matrix4x4& out, float fovy, float aspect, float zNear, float zFar);
    static void buildPerspectiveFovMatrix(Matrix4x4& out, float fovyDegrees, float width, float height, float zNear,
                                          float zFar);
    static void buildOrthoMatrix(Matrix4x4& out, float left, float right, float bottom, float top, float zNear,
                                 float zFar);
    static void buildOrthoMatrix(Matrix4x4& out, float width, float height, float zNear, float zFar);
    static void buildFrustumMatrix(Matrix4x4& out, float left, float right, float bottom, float top, float zNear,
                                   float zFar);
    static void buildFrustumMatrix(Matrix4x4& out, float width, float height, float zNear, float zFar);
    static void buildLookAtMatrix(Matrix4x4& out, const Vector3& eye, const Vector3& center, const Vector3& up);

    static constexpr void buildTranslateMatrix(Matrix4x4& out, float x, float y, float z) {
        out = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}};
    }
    static constexpr void buildTranslateMatrix(Matrix4x4& out, const Vector3& by) {
        buildTranslateMatrix(out, by.x, by.y, by.z);
    }
    static constexpr void buildScaleMatrix(Matrix4x4& out, float x, float y, float z) {
        out = {{x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1}};
    }
    static constexpr void buildScaleMatrix(Matrix4x4& out, const Vector3& by) {
        buildScaleMatrix(out, by.x, by.y, by.z);
    }
    static constexpr void buildScaleMatrix(Matrix4x4& out, float by) { buildScaleMatrix(out, by, by, by); }

    static void buildRotationXMatrix(Matrix4x4& out, float angle);
    static void buildRotationYMatrix(Matrix4x4& out, float angle);
    static void buildRotationZMatrix(Matrix4x4& out, float angle);
    /// Turns about x first, then y, then z.
    static void buildRotationXYZMatrix(Matrix4x4& out, const Vector3& angles);
    static void buildMatrixFromEuler(Matrix4x4& out, float heading, float attitude, float bank);

    static constexpr void getMatrixTranslate(Vector3& out, const Matrix4x4& from) {
        out = {from.m[12], from.m[13], from.m[14]};
    }
    /// The negated translation: where the camera of a view matrix stands.
    static constexpr void getTranslationFromMatrix(Vector3& out, const Matrix4x4& from) {
        out = {-from.m[12], -from.m[13], -from.m[14]};
    }
    static void getMatrixScale(Vector3& out, const Matrix4x4& from);
    static void getScaleFromMatrix(Vector3& out, const Matrix4x4& from) { getMatrixScale(out, from); }
    /// The rotation is zero when any axis has collapsed.
    static void getScaleRotationFromMatrix(Vector3& scale, Vector3& rotation, const Matrix4x4& from);
    static void getSubMatrix(Matrix3x3& out, const Matrix4x4& from);

    static void buildQuaternionFromMatrix(Quaternion& out, const Matrix4x4& from);
    static void buildQuaternionFromEulerXYZ(Quaternion& out, float x, float y, float z);
    /// Gives heading, attitude and bank.
    static void buildEulerFromQuaternion(Vector3& out, const Quaternion& q);
    static void buildEulerFromMatrix(Vector3& out, const Matrix4x4& from);

private:
    static constexpr float kRadiansPerDegree = 0.017453292f;
};

} // namespace qf
