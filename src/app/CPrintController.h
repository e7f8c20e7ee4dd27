#pragma once

#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QString>

class CZelvoView;
class IProfile;
class QWidget;
struct CPrintInfo;

// The File menu's printing: the print dialog with a page range, print preview and printer setup
// on one printer that keeps its settings for the whole run. Pages are the view's, tiled by its
// printing pipeline and drawn as vectors. Without any printer installed, printing writes a PDF file.
class CPrintController {
public:
    // The page setup starts on the locale's paper, or as the user last chose it. Each display is
    // printed in the orientation last chosen for it; until then, in the one whose page width its
    // printout fills best (landscape when both are alike).
    CPrintController(QWidget* pParent, IProfile& profile);

    // The view's print dialog step: false when the user cancels. Preview needs no dialog.
    bool RunPrintDialog(CPrintInfo& info);
    // The pages printed, or -1 when cancelled or the printer could not be opened.
    int Print(CZelvoView& view);
    void Preview(CZelvoView& view);
    void PageSetup(const CZelvoView& view);
    // Prints without a dialog on the named or default printer; without any printer, into
    // strPdfFallback. A named printer that does not exist prints nothing: -1.
    int PrintDirect(CZelvoView& view, const QString& strPrinterName, const QString& strPdfFallback);

    static bool HasPrinter();
    // Letter in the United States' measurement system, A4 elsewhere.
    static QPageSize::PageSizeId DefaultPaperSize(const QLocale& locale);
    const QPrinter& GetPrinter() const { return m_printer; }
    static bool HasPrinterNamed(const QString& strName);
    // strPdf itself when no such file exists, else the first of NAME-1.pdf, NAME-2.pdf ... that
    // does not: a PDF already beside a recording is never replaced.
    static QString UnusedPdfName(const QString& strPdf);

private:
    void LoadPaperSize();
    void TurnPageFor(const CZelvoView& view);
    double DrawingWidthMm(QPageLayout::Orientation orientation) const;
    void SavePageSetup();
    int RunPages(CZelvoView& view, QPrinter& printer, bool bPreview);

    QWidget* m_pParent;
    IProfile& m_profile;
    QPrinter m_printer;
    bool m_bDirect = false;
    // The profile entry that holds the orientation of the display being printed.
    const char* m_pszOrientationEntry;
};
