#include "mfer/CNullSample.h"

#include "mfer/MferAttributes.h"

namespace {

// A stated value beyond these bounds cannot be any 16-bit sample, signed or unsigned.
constexpr int32_t g_nLowestSample = -32768;
constexpr int32_t g_nHighestWord = 65535;

} // namespace

CNullSample::CNullSample(const MferAttributes& attr)
    : m_bStated(attr.m_bNullValueStated && attr.m_nNullValue >= g_nLowestSample &&
                attr.m_nNullValue <= g_nHighestWord),
      m_nValue(static_cast<int16_t>(attr.m_nNullValue)) {}
