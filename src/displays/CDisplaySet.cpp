/*
 * Owns one renderer per display category and hands out the one a category needs, with the
 * universal renderer for any category not listed.
 */
#include "displays/CDisplaySet.h"

#include "displays/bp/CBloodPressureRenderer.h"
#include "displays/ecg12/CEcg12Renderer.h"
#include "displays/eeg/CEegRenderer.h"
#include "displays/general/CType30Renderer.h"
#include "displays/general/CUniversalRenderer.h"
#include "displays/longterm/CLongTermRenderer.h"
#include "platform/IViewWindow.h"
#include "view/ViewSettings.h"

// The blood-pressure renderer is given the 12-lead one. This works because m_pEcg12 is declared,
// and so built, before it.
CDisplaySet::CDisplaySet(IViewWindow& window)
    : m_pEcg12(std::make_unique<CEcg12Renderer>()), m_pLongTerm(std::make_unique<CLongTermRenderer>()),
      m_pEeg(std::make_unique<CEegRenderer>(window)),
      m_pBloodPressure(std::make_unique<CBloodPressureRenderer>(*m_pEcg12)),
      m_pUniversal(std::make_unique<CUniversalRenderer>()), m_pType30(std::make_unique<CType30Renderer>()) {}

CDisplaySet::~CDisplaySet() = default;

CRenderer& CDisplaySet::RendererOf(int nCategory) const {
    switch (nCategory) {
    case CATEGORY_ECG12:
        return *m_pEcg12;
    case CATEGORY_LONG_TERM:
        return *m_pLongTerm;
    case CATEGORY_EEG:
        return *m_pEeg;
    case CATEGORY_BLOOD_PRESSURE:
        return *m_pBloodPressure;
    case CATEGORY_TYPE30:
        return *m_pType30;
    default:
        return *m_pUniversal;
    }
}
