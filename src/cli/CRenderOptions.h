#pragma once

#include "displays/common/DrawingLimits.h"
#include "platform/CPoint.h"
#include "platform/CSize.h"
#include "view/CPrintInfo.h"

#include <optional>
#include <string>
#include <vector>

// The options of `zelvo-cli render`, checked and converted.
struct CRenderOptions {
    std::string strFile;
    std::string strOutput;
    CSize sizeClient{1280, 1024};
    std::optional<CPoint> ptScroll;
    std::optional<int> nLayout;
    std::optional<int> nSensitivity;
    std::optional<int> nTimeScale;
    std::optional<int> nMouseMode;
    int nFrame = 0; // counted from 0, as `info` lists the frames
    bool bSmooth = false;
    bool bFilter = false;
    bool bUniversal = false;
    bool bEcgView = false;
    bool bFull = false;
    // The widest and tallest drawing --full makes, in pixels.
    int nFullLimit = DEFAULT_FULL_DRAWING_LIMIT_PX;
    std::string strMouse;
    std::string strDetailOutput;
    std::string strDetailMouse;
    int nRepeat = 0;
    std::string strPrintFolder;
    int nDpi = 600;
    // Without --page: A4, turned the way the display's printout fills it best.
    std::optional<CSize> sizePageMm;
    int nMaxPages = CPrintInfo::DEFAULT_PAGE_LIMIT;

    bool IsPdfOutput() const;
    // False with strError set when an option is unknown or out of range.
    bool Parse(const std::vector<std::string>& args, std::string& strError);
};
