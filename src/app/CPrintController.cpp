/*
 * Prints the view on one QPrinter that lasts as long as the controller, so the paper, the printer
 * chosen and the output file carry from one print to the next. Print, Preview, PageSetup and
 * PrintDirect each call TurnPageFor first, which picks the profile entry that holds the
 * orientation for the view's category and turns the page to match. RunPages then wraps a printer
 * in a paged sink and passes it, with a fresh CPrintInfo, to CPrintLoop, which lays the view out
 * into pages. RunPrintDialog serves the view's dialog host during that run. Accepted dialogs write
 * the paper and the current orientation entry back to the profile.
 */
#include "app/CPrintController.h"

#include "platform/CPagedPrintPages.h"
#include "platform/IProfile.h"
#include "view/CPrintInfo.h"
#include "view/CPrintLoop.h"
#include "view/CZelvoView.h"
#include "view/ViewSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

namespace {

// The entries hold integers: a QPageSize id for the paper and a QPageLayout orientation value.
constexpr const char* PRINT_SECTION = "Print";
constexpr const char* PAPER_ENTRY = "PaperSize";
constexpr const char* ORIENTATION_ENTRY = "Orientation";
// A long-term strip's rows have a length of their own, so its pages keep their own orientation.
constexpr const char* LONG_TERM_ORIENTATION_ENTRY = "LongTermOrientation";

} // namespace

// The orientation entry starts as the general one; TurnPageFor replaces it for each view before
// anything is saved.
CPrintController::CPrintController(QWidget* pParent, IProfile& profile)
    : m_pParent(pParent), m_profile(profile), m_printer(QPrinter::HighResolution),
      m_pszOrientationEntry(ORIENTATION_ENTRY) {
    m_printer.setCreator(QStringLiteral("Zelvo"));
    LoadPaperSize();
    // Only a stored Portrait gives a portrait page; any other value, a missing entry included,
    // falls back to landscape.
    m_printer.setPageOrientation(
        m_profile.GetProfileInt(PRINT_SECTION, ORIENTATION_ENTRY, QPageLayout::Landscape) == QPageLayout::Portrait
            ? QPageLayout::Portrait
            : QPageLayout::Landscape);
}

QPageSize::PageSizeId CPrintController::DefaultPaperSize(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

void CPrintController::LoadPaperSize() {
    // -1 marks a missing entry. Values out of the enum's range are rejected, and so is Custom,
    // because that id alone gives no page dimensions, so both fall back to the locale's paper.
    const int nPaper = m_profile.GetProfileInt(PRINT_SECTION, PAPER_ENTRY, -1);
    const bool bKnown = nPaper >= 0 && nPaper <= QPageSize::LastPageSize && nPaper != QPageSize::Custom;
    m_printer.setPageSize(QPageSize(bKnown ? static_cast<QPageSize::PageSizeId>(nPaper)
                                           : DefaultPaperSize(QLocale::system())));
}

// A 12-lead sheet is wider than high and fills a landscape page; a long-term strip's 30-s rows fill
// a portrait one, where a landscape page would stay a third empty.
void CPrintController::TurnPageFor(const CZelvoView& view) {
    // The chosen entry is kept so that SavePageSetup writes back to the same entry the page was
    // turned from. Long-term views keep one orientation and every other category shares the other.
    m_pszOrientationEntry =
        view.GetCategory() == CATEGORY_LONG_TERM ? LONG_TERM_ORIENTATION_ENTRY : ORIENTATION_ENTRY;
    const int nStored = m_profile.GetProfileInt(PRINT_SECTION, m_pszOrientationEntry, -1);
    bool bPortrait = nStored == QPageLayout::Portrait;
    // -1, or any value that is neither orientation, leaves the choice to the view, which compares
    // its printout against the printable widths both ways; on A4 these are roughly 210 mm and 297
    // mm, each less the margins.
    if (nStored != QPageLayout::Portrait && nStored != QPageLayout::Landscape)
        bPortrait = view.FillsPortraitPaperBetter(DrawingWidthMm(QPageLayout::Portrait),
                                                  DrawingWidthMm(QPageLayout::Landscape));
    m_printer.setPageOrientation(bPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

// The printable width of the page turned this way.
double CPrintController::DrawingWidthMm(QPageLayout::Orientation orientation) const {
    // The layout is a copy, so measuring the other orientation leaves the printer's own layout
    // unchanged; paintRect excludes the margins.
    QPageLayout layout = m_printer.pageLayout();
    layout.setOrientation(orientation);
    return layout.paintRect(QPageLayout::Millimeter).width();
}

void CPrintController::SavePageSetup() {
    // The id written here is read back by LoadPaperSize; a Custom size saved this way is replaced
    // by the locale's paper on the next start.
    m_profile.WriteProfileInt(PRINT_SECTION, PAPER_ENTRY, m_printer.pageLayout().pageSize().id());
    m_profile.WriteProfileInt(PRINT_SECTION, m_pszOrientationEntry, m_printer.pageLayout().orientation());
}

bool CPrintController::HasPrinter() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool CPrintController::RunPrintDialog(CPrintInfo& info) {
    // Previews and direct prints count as accepted without a dialog; PrintDirect raises m_bDirect
    // only for the length of its run.
    if (info.m_bPreview || m_bDirect)
        return true;
    // Without a printer the dialog still opens, on "Print to PDF", so that orientation and
    // range can be chosen.
    if (!HasPrinter() && m_printer.outputFileName().isEmpty()) {
        // Only set when no output name is set yet, so a name chosen earlier, or PrintDirect's
        // fallback, is kept.
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(QDir::home().filePath(QStringLiteral("zelvo.pdf")));
    }
    QPrintDialog dialog(&m_printer, m_pParent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // "Current page" prints what the window shows: a day-long strip is not printed whole by surprise.
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    // The range the user can enter is capped at the page count the loop has put into info.
    dialog.setMinMax(1, info.GetMaxPage());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    SavePageSetup();
    // Only an explicit range overwrites info's page range; "All" leaves the range info already
    // holds.
    if (m_printer.printRange() == QPrinter::PageRange) {
        info.m_nFromPage = m_printer.fromPage();
        info.m_nToPage = m_printer.toPage();
    }
    info.m_bCurrentScreen = m_printer.printRange() == QPrinter::CurrentPage;
    return true;
}

int CPrintController::RunPages(CZelvoView& view, QPrinter& printer, bool bPreview) {
    // Each run builds a new CPrintInfo with the default page limit, so nothing in info carries
    // over from an earlier run.
    CPagedPrintPages pages(printer);
    CPrintInfo info;
    info.m_bPreview = bPreview;
    info.m_nPageLimit = CPrintInfo::DEFAULT_PAGE_LIMIT;
    const int nPages = CPrintLoop::Run(view, pages, info);
    // When the sink became unusable the result is -1 whatever count the loop returned, which
    // matches the header's promise for a printer that could not be opened.
    return pages.IsUsable() ? nPages : -1;
}

int CPrintController::Print(CZelvoView& view) {
    TurnPageFor(view);
    return RunPages(view, m_printer, false);
}

void CPrintController::Preview(CZelvoView& view) {
    TurnPageFor(view);
    QPrintPreviewDialog dialog(&m_printer, m_pParent);
    // The lambda captures the view by reference; this holds because it can only run inside exec(),
    // while the view is still alive.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&](QPrinter* pPrinter) { RunPages(view, *pPrinter, true); });
    dialog.exec();
}

void CPrintController::PageSetup(const CZelvoView& view) {
    TurnPageFor(view);
    QPageSetupDialog dialog(&m_printer, m_pParent);
    // A cancelled setup dialog leaves the profile alone, although the printer may already have
    // been turned by TurnPageFor.
    if (dialog.exec() == QDialog::Accepted)
        SavePageSetup();
}

bool CPrintController::HasPrinterNamed(const QString& strName) {
    return !QPrinterInfo::printerInfo(strName).isNull();
}

QString CPrintController::UnusedPdfName(const QString& strPdf) {
    const QFileInfo info(strPdf);
    QString strCandidate = strPdf;
    // Numbering restarts from the base name each time: with rec.pdf and rec-1.pdf present the
    // result is rec-2.pdf, and completeBaseName keeps inner dots, so a.b.pdf gives a.b-1.pdf.
    for (int n = 1; QFileInfo::exists(strCandidate); ++n)
        strCandidate = info.path() + '/' + info.completeBaseName() + '-' + QString::number(n) + QStringLiteral(".pdf");
    return strCandidate;
}

int CPrintController::PrintDirect(CZelvoView& view, const QString& strPrinterName,
                                  const QString& strPdfFallback) {
    // A name given must exist, or nothing is printed. With no name and some printer installed, the
    // printer m_printer already targets is used. With no name and no printer at all, the output
    // goes to the PDF fallback.
    if (!strPrinterName.isEmpty()) {
        if (!HasPrinterNamed(strPrinterName))
            return -1;
        m_printer.setPrinterName(strPrinterName);
    } else if (!HasPrinter()) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(strPdfFallback);
    }
    TurnPageFor(view);
    // The flag makes RunPrintDialog, reached during the run, return true without showing a dialog;
    // it is cleared straight after, so later prints show their dialog again.
    m_bDirect = true;
    const int nPages = RunPages(view, m_printer, false);
    m_bDirect = false;
    return nPages;
}
