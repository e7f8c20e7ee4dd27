/*
 * Implements the view's dialog host with Qt dialogs owned by the widget's window. The colour and
 * waveform-information requests go to their dialog classes, and the print dialog to the shared
 * print controller. Inserting an object asks m_choosePicture for a file; by default this opens a
 * file dialog, and SetPictureChooser can replace it. The file is loaded as a container item, which
 * becomes the selected and active item of the item list, and the widget is repainted.
 */
#include "app/CViewDialogHost.h"

#include "app/COleItemList.h"
#include "app/CPrintController.h"
#include "app/CZelvoViewWidget.h"
#include "app/dialogs/CColorSetDlg.h"
#include "app/dialogs/CWaveInfoDlg.h"
#include "res/CResources.h"
#include "res/CStringTable.h"
#include "res/Resource.h"
#include "view/CZelvoView.h"

#include <QFileDialog>
#include <QImageReader>

namespace {

// The picture files the layer can embed, as a file-dialog filter.
QString PictureFilter() {
    QStringList astrPatterns;
    // Each format the image reader supports becomes a pattern such as "*.png", and the patterns
    // are joined by blanks into the string table's filter text.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        astrPatterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return QString::fromStdString(
        CStringTable::Format(IDS_PICTURE_FILTER, {astrPatterns.join(' ').toStdString()}));
}

// The menu text without its mnemonic mark and ellipsis, for the dialog's title.
QString InsertObjectTitle() {
    QString strTitle = QString::fromStdString(CResources::LoadString(ID_OLE_INSERT_NEW));
    // Keeps the text after the last newline, or the whole string when there is none; an empty
    // result falls back to a fixed title.
    strTitle = strTitle.section('\n', -1);
    return strTitle.isEmpty() ? QStringLiteral("Insert Object") : strTitle;
}

} // namespace

CViewDialogHost::CViewDialogHost(CZelvoViewWidget& widget, COleItemList& items, CPrintController& printing)
    : m_widget(widget), m_items(items), m_printing(printing),
      m_choosePicture([this] { return ChoosePictureWithFileDialog(); }) {}

bool CViewDialogHost::RunColorDialog(CZelvoView& view) {
    return CColorSetDlg::Run(m_widget.window(), view);
}

void CViewDialogHost::RunWaveInfoDialog(CZelvoView& view) {
    CWaveInfoDlg::Run(m_widget.window(), view);
}

QString CViewDialogHost::ChoosePictureWithFileDialog() const {
    return QFileDialog::getOpenFileName(m_widget.window(), InsertObjectTitle(), QString(), PictureFilter());
}

void CViewDialogHost::InsertNewObject(CZelvoView&) {
    const QString strFile = m_choosePicture();
    if (strFile.isEmpty())
        return;
    // The wait cursor covers only the loading of the file, not the error message or the
    // activation.
    m_widget.BeginWaitCursor();
    std::unique_ptr<CZelvoCntrItem> pItem = CZelvoCntrItem::CreateFromFile(strFile);
    m_widget.EndWaitCursor();
    // A null item means the file could not be read: the user is told its name and the list is left
    // unchanged.
    if (!pItem) {
        m_widget.MessageBox(CStringTable::Format(IDS_PICTURE_UNREADABLE, {strFile.toStdString()}),
                            CResources::LoadString(AFX_IDS_APP_TITLE), MB_ICONSTOP | MB_OK);
        return;
    }
    // The list takes ownership and returns the stored item, which is then selected and activated
    // before the view is repainted.
    CZelvoCntrItem* pNew = m_items.AddItem(std::move(pItem));
    m_items.SetSelection(pNew);
    m_items.Activate(pNew);
    m_widget.Invalidate();
}

void CViewDialogHost::CancelEditContainer(CZelvoView&) {
    // The view is repainted only when an item was actually closed.
    if (m_items.CloseActiveItem())
        m_widget.Invalidate();
}

bool CViewDialogHost::RunPrintDialog(CPrintInfo& info) {
    return m_printing.RunPrintDialog(info);
}

bool CViewDialogHost::ConfirmPageLimit(int nPages, int nLimit) {
    // The string's first placeholder takes the page count and the second the limit; only Yes lets
    // the print go on.
    const QString strText = QString::fromStdString(CResources::LoadString(IDS_PRINT_PAGE_LIMIT)).arg(nPages).arg(nLimit);
    return m_widget.MessageBox(strText.toStdString(), CResources::LoadString(AFX_IDS_APP_TITLE),
                               MB_ICONQUESTION | MB_YESNO) == IDYES;
}
