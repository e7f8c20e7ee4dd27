#include "mfer/CNullSample.h"

#include "mfer/MferAttributes.h"

namespace {

// A stated value beyond these bounds cannot be any 16-bit sample, signed or unsigned.
constexpr int32_t LOWEST_SAMPLE = -32768;
constexpr int32_t HIGHEST_WORD = 65535;

} // namespace

CNullSample::CNullSample(const MferAttributes& attr)
    : m_bStated(attr.m_bNullValueStated && attr.m_nNullValue >= LOWEST_SAMPLE &&
                attr.m_nNullValue <= HIGHEST_WORD),
      m_nValue(static_cast<int16_t>(attr.m_nNullValue)) {}
