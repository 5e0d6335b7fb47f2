/*
 * Inverts a 4x4 matrix in place by expanding it over 2x2 determinants, so that twelve small
 * products serve both the determinant and all sixteen cofactors.
 */
#include "base/math/Matrix4x4.h"

#include "base/math/UiMath.h"

namespace qf {

Matrix4x4& Matrix4x4::invert() {
    // The 2x2 determinants of the first two columns (a) and of the last two (b).
    const float a0 = m[0] * m[5] - m[1] * m[4];
    const float a1 = m[0] * m[6] - m[2] * m[4];
    const float a2 = m[0] * m[7] - m[3] * m[4];
    const float a3 = m[1] * m[6] - m[2] * m[5];
    const float a4 = m[1] * m[7] - m[3] * m[5];
    const float a5 = m[2] * m[7] - m[3] * m[6];
    const float b0 = m[8] * m[13] - m[9] * m[12];
    const float b1 = m[8] * m[14] - m[10] * m[12];
    const float b2 = m[8] * m[15] - m[11] * m[12];
    const float b3 = m[9] * m[14] - m[10] * m[13];
    const float b4 = m[9] * m[15] - m[11] * m[13];
    const float b5 = m[10] * m[15] - m[11] * m[14];

    // The determinant comes from pairing each a with the b of the complementary rows. The test
    // below is absolute, not relative to the matrix: a uniform scale of 0.02 has a determinant of
    // 0.000008, under the 0.00001 of TOL, and so becomes the identity too.
    const float determinant = a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0;
    if (std::fabs(determinant) <= UiMath::TOL)
        return *this = UiMath::MAT4_IDENTITY;

    *this = {{
        m[5] * b5 - m[6] * b4 + m[7] * b3,
        -m[1] * b5 + m[2] * b4 - m[3] * b3,
        m[13] * a5 - m[14] * a4 + m[15] * a3,
        -m[9] * a5 + m[10] * a4 - m[11] * a3,
        -m[4] * b5 + m[6] * b2 - m[7] * b1,
        m[0] * b5 - m[2] * b2 + m[3] * b1,
        -m[12] * a5 + m[14] * a2 - m[15] * a1,
        m[8] * a5 - m[10] * a2 + m[11] * a1,
        m[4] * b4 - m[5] * b2 + m[7] * b0,
        -m[0] * b4 + m[1] * b2 - m[3] * b0,
        m[12] * a4 - m[13] * a2 + m[15] * a0,
        -m[8] * a4 + m[9] * a2 - m[11] * a0,
        -m[4] * b3 + m[5] * b1 - m[6] * b0,
        m[0] * b3 - m[1] * b1 + m[2] * b0,
        -m[12] * a3 + m[13] * a1 - m[14] * a0,
        m[8] * a3 - m[9] * a1 + m[10] * a0,
    }};
    // Every cofactor above is read from the old elements, since the new matrix is complete before
    // it is assigned. The division has to come after that.
    for (float& element : m)
        element /= determinant;
    return *this;
}

} // namespace qf
