#pragma once

#include "view/IDisplaySet.h"

#include <memory>

class CBloodPressureRenderer;
class CEcg12Renderer;
class CEegRenderer;
class CLongTermRenderer;
class CType30Renderer;
class CUniversalRenderer;
class IViewWindow;

// The six displays of one view's window, built by whoever builds the view and handed to it as an
// IDisplaySet. The 12-lead sheet and the long-term strip are also reachable by their own types,
// for the measurement label and the strip's click target.
class CDisplaySet final : public IDisplaySet {
public:
    explicit CDisplaySet(IViewWindow& window);
    ~CDisplaySet() override;
    CDisplaySet(const CDisplaySet&) = delete;
    CDisplaySet& operator=(const CDisplaySet&) = delete;

    CRenderer& RendererOf(int nCategory) const override;

    CEcg12Renderer& Ecg12() const { return *m_pEcg12; }
    CLongTermRenderer& LongTerm() const { return *m_pLongTerm; }

private:
    std::unique_ptr<CEcg12Renderer> m_pEcg12;
    std::unique_ptr<CLongTermRenderer> m_pLongTerm;
    std::unique_ptr<CEegRenderer> m_pEeg;
    std::unique_ptr<CBloodPressureRenderer> m_pBloodPressure;
    std::unique_ptr<CUniversalRenderer> m_pUniversal;
    std::unique_ptr<CType30Renderer> m_pType30;
};
