/*
 * Fills the caller's matrices, quaternions and vectors with projections, camera views and
 * rotations, and reads scales and angles back out of them. The projection builders first let
 * `buildScaleMatrix` write all sixteen elements and then patch the few that differ, so that order
 * must hold. The shorter overloads only convert their arguments and forward them. The one state
 * that outlives a call is the C library's random generator and the flag that it has been seeded.
 */
#include "base/math/UiMath.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace qf {
namespace {

// Sine and cosine of one angle, worked out once because the builders use each of them several
// times.
struct SinCos {
    explicit SinCos(float angle) : sin(std::sin(angle)), cos(std::cos(angle)) {}
    float sin;
    float cos;
};

/// Rounding can carry a sine just beyond 1, where asin has no value.
float safeAsin(float sine) {
    return std::asin(std::clamp(sine, -1.0f, 1.0f));
}

} // namespace

float UiMath::random() {
    constexpr unsigned kSeedFactor = 18374;
    constexpr float kLargestBelowOne = 0x1.fffffep-1f;
    // A static initialiser runs once, so the seeding does too. Seeding at each call would repeat
    // the same draw for as long as the clock shows the same second.
    [[maybe_unused]] static const bool seeded =
        (std::srand(static_cast<unsigned>(std::time(nullptr)) * kSeedFactor), true);
    // The largest draws would round up to 1.
    return std::min(static_cast<float>(std::rand()) * 0x1p-31f, kLargestBelowOne);
}

// Stretches the unit draw over the range with a single rounding. Equal bounds give min, and a max
// below min counts down from min.
float UiMath::random(float min, float max) {
    return std::fma(random(), max - min, min);
}

// Equal bounds return early because the remainder would divide by zero. The span is taken in 64
// bits, as max - min can overflow an int. For 3 and 6 the remainder is 0 to 2 and the result 3 to
// 5.
int UiMath::random(int min, int max) {
    return min == max ? min : static_cast<int>(min + std::rand() % (int64_t{max} - min));
}

// `fovy` is the full vertical angle in radians. The -1 in m[11] makes w the distance in front of
// the camera: a point at z = -zNear ends with z / w = -1, one at z = -zFar with 1. The two
// distances must differ.
void UiMath::buildPerspectiveFovMatrix(Matrix4x4& out, float fovy, float aspect, float zNear, float zFar) {
    const float cotangent = 1 / std::tan(fovy / 2);
    buildScaleMatrix(out, cotangent / aspect, cotangent, (zFar + zNear) / (zNear - zFar));
    out.m[11] = -1;
    out.m[14] = 2 * zFar * zNear / (zNear - zFar);
    out.m[15] = 0;
}

// Unlike the overload above, this one takes degrees, and the aspect comes from width and height.
void UiMath::buildPerspectiveFovMatrix(Matrix4x4& out, float fovyDegrees, float width, float height, float zNear,
                                       float zFar) {
    buildPerspectiveFovMatrix(out, radians(fovyDegrees), width / height, zNear, zFar);
}

// Maps the box onto -1 to 1 on each axis, so the bounds of a pair must differ. With left 0 and
// right 800 the scale is 0.0025 and m[12] is -1: x = 0 lands on -1 and x = 800 on 1.
void UiMath::buildOrthoMatrix(Matrix4x4& out, float left, float right, float bottom, float top, float zNear,
                              float zFar) {
    buildScaleMatrix(out, 2 / (right - left), 2 / (top - bottom), 2 / (zNear - zFar));
    out.m[12] = (right + left) / (left - right);
    out.m[13] = (top + bottom) / (bottom - top);
    out.m[14] = (zFar + zNear) / (zNear - zFar);
}

// Centres the box on the origin: a width of 800 spans -400 to 400.
void UiMath::buildOrthoMatrix(Matrix4x4& out, float width, float height, float zNear, float zFar) {
    buildOrthoMatrix(out, -width / 2, width / 2, -height / 2, height / 2, zNear, zFar);
}

// The four sides are measured on the near plane. m[8] and m[9] shift an off-centre opening and are
// 0 for a symmetric one.
void UiMath::buildFrustumMatrix(Matrix4x4& out, float left, float right, float bottom, float top, float zNear,
                                float zFar) {
    buildScaleMatrix(out, 2 * zNear / (right - left), 2 * zNear / (top - bottom), (zFar + zNear) / (zNear - zFar));
    out.m[8] = (right + left) / (right - left);
    out.m[9] = (top + bottom) / (top - bottom);
    out.m[11] = -1;
    out.m[14] = 2 * zFar * zNear / (zNear - zFar);
    out.m[15] = 0;
}

void UiMath::buildFrustumMatrix(Matrix4x4& out, float width, float height, float zNear, float zFar) {
    buildFrustumMatrix(out, -width / 2, width / 2, -height / 2, height / 2, zNear, zFar);
}

void UiMath::buildLookAtMatrix(Matrix4x4& out, const Vector3& eye, const Vector3& center, const Vector3& up) {
    // The camera looks down its negative z axis, so z points from the target back to the eye.
    const Vector3 z = (eye - center).normalized();
    // `up` need not be a unit vector or perpendicular to the view, but must not be parallel to it:
    // the cross product would be zero, x and y would stay zero, and the matrix would flatten
    // everything.
    const Vector3 x = up.cross(z).normalized();
    const Vector3 y = z.cross(x);
    // The axes go in as rows, which inverts the camera's rotation, and the dot products move the
    // eye to the origin.
    out = {{x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, -x.dot(eye), -y.dot(eye), -z.dot(eye), 1}};
}

void UiMath::buildRotationXMatrix(Matrix4x4& out, float angle) {
    const SinCos a(angle);
    out = {{1, 0, 0, 0, 0, a.cos, a.sin, 0, 0, -a.sin, a.cos, 0, 0, 0, 0, 1}};
}

void UiMath::buildRotationYMatrix(Matrix4x4& out, float angle) {
    const SinCos a(angle);
    out = {{a.cos, 0, -a.sin, 0, 0, 1, 0, 0, a.sin, 0, a.cos, 0, 0, 0, 0, 1}};
}

void UiMath::buildRotationZMatrix(Matrix4x4& out, float angle) {
    const SinCos a(angle);
    out = {{a.cos, a.sin, 0, 0, -a.sin, a.cos, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

void UiMath::buildRotationXYZMatrix(Matrix4x4& out, const Vector3& angles) {
    Matrix4x4 x, y, z;
    buildRotationXMatrix(x, angles.x);
    buildRotationYMatrix(y, angles.y);
    buildRotationZMatrix(z, angles.z);
    out = z * y * x;
}

void UiMath::buildMatrixFromEuler(Matrix4x4& out, float heading, float attitude, float bank) {
    const SinCos a(heading), b(attitude), c(bank);
    // Only the nine axis elements are set below; the identity supplies the zero translation and
    // the final 1.
    out = MAT4_IDENTITY;
    out.m[0] = a.cos * b.cos;
    out.m[1] = -a.cos * b.sin * c.cos + a.sin * c.sin;
    out.m[2] = a.cos * b.sin * c.sin + a.sin * c.cos;
    out.m[4] = b.sin;
    out.m[5] = b.cos * c.cos;
    out.m[6] = -b.cos * c.sin;
    out.m[8] = -a.sin * b.cos;
    out.m[9] = a.sin * b.sin * c.cos + a.cos * c.sin;
    out.m[10] = -a.sin * b.sin * c.sin + a.cos * c.cos;
}

// The scale of an axis is the length of its column, so a mirrored axis loses its sign: a column of
// (0, -3, 0) gives 3.
void UiMath::getMatrixScale(Vector3& out, const Matrix4x4& from) {
    const float* m = from.m;
    out = {Vector3{m[0], m[1], m[2]}.length(), Vector3{m[4], m[5], m[6]}.length(), Vector3{m[8], m[9], m[10]}.length()};
}

void UiMath::getScaleRotationFromMatrix(Vector3& scale, Vector3& rotation, const Matrix4x4& from) {
    getMatrixScale(scale, from);
    // The angles are found by dividing by these lengths. `scale` keeps its measured values even
    // when the rotation is given up.
    if (scale.x <= TOL || scale.y <= TOL || scale.z <= TOL) {
        rotation = VEC3_ZERO;
        return;
    }
    const float* m = from.m;
    rotation = {std::atan2(m[9] / scale.z, m[10] / scale.z), -safeAsin(m[8] / scale.z),
                std::atan2(m[4] / scale.y, m[0] / scale.x)};
}

// Keeps the first three rows and columns, which leaves out m[3], m[7], m[11] and the translation.
void UiMath::getSubMatrix(Matrix3x3& out, const Matrix4x4& from) {
    const float* m = from.m;
    out = {{m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]}};
}

// Expects a pure rotation, without scale. Each of the four sums is four times the square of its
// component, less 1.
void UiMath::buildQuaternionFromMatrix(Quaternion& out, const Matrix4x4& from) {
    const float* m = from.m;
    const float w = m[0] + m[5] + m[10];
    const float x = m[0] - m[5] - m[10];
    const float y = m[5] - m[0] - m[10];
    const float z = m[10] - m[0] - m[5];

    // Dividing by the largest component keeps the result precise.
    const float largest = std::max({w, x, y, z});
    // The four sums add up to 0, so the largest is not negative and h is at least about 0.5. The
    // identity has w = 3, which gives h = 1 and k = 0.25.
    const auto h = static_cast<float>(0.5 * std::sqrt(1.0 + largest));
    const float k = 0.25f / h;
    if (largest == w)
        out = {(m[6] - m[9]) * k, (m[8] - m[2]) * k, (m[1] - m[4]) * k, h};
    else if (largest == x)
        out = {h, (m[1] + m[4]) * k, (m[8] + m[2]) * k, (m[6] - m[9]) * k};
    else if (largest == y)
        out = {(m[1] + m[4]) * k, h, (m[6] + m[9]) * k, (m[8] - m[2]) * k};
    else
        out = {(m[8] + m[2]) * k, (m[6] + m[9]) * k, h, (m[1] - m[4]) * k};
}

// A quaternion holds half angles. The turns combine in the order of `buildRotationXYZMatrix`: x,
// then y, then z.
void UiMath::buildQuaternionFromEulerXYZ(Quaternion& out, float x, float y, float z) {
    const SinCos a(x / 2), b(y / 2), c(z / 2);
    out.x = a.sin * b.cos * c.cos - a.cos * b.sin * c.sin;
    out.y = a.cos * b.sin * c.cos + a.sin * b.cos * c.sin;
    out.z = a.cos * b.cos * c.sin - a.sin * b.sin * c.cos;
    out.w = a.cos * b.cos * c.cos + a.sin * b.sin * c.sin;
}

// Expects a unit quaternion. `tilt` is half the sine of the attitude; past 0.499, at about 86
// degrees, heading and bank turn about nearly the same axis, so the heading takes the whole turn
// and the bank is 0.
void UiMath::buildEulerFromQuaternion(Vector3& out, const Quaternion& q) {
    constexpr float kPole = 0.499f;
    const float tilt = q.x * q.y + q.z * q.w;
    if (std::fabs(tilt) > kPole) {
        out = Vector3{2 * std::atan2(q.x, q.w), PI_2, 0} * (tilt > 0 ? 1.0f : -1.0f);
        return;
    }
    out.x = std::atan2(2 * q.w * q.y - 2 * q.z * q.x, 1 - 2 * q.y * q.y - 2 * q.z * q.z);
    // No clamp is needed: the pole case has left, so the argument stays within 0.998 of zero.
    out.y = std::asin(2 * tilt);
    out.z = std::atan2(2 * q.x * q.w - 2 * q.y * q.z, 1 - 2 * q.x * q.x - 2 * q.z * q.z);
}

// The order differs from `getScaleRotationFromMatrix`: the angle from m[4] and m[0] comes first
// and the one from m[8] last. The plain arctangents stay within a quarter turn either way.
void UiMath::buildEulerFromMatrix(Vector3& out, const Matrix4x4& from) {
    const float* m = from.m;
    out = {std::atan(m[4] / m[0]), std::atan(m[9] / m[10]), -safeAsin(m[8])};
}

} // namespace qf
