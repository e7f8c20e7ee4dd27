/*
 * Keeps the recently opened files in QSettings under one group, newest first, as keys File1, File2
 * and so on. The list is read once on construction; Add and Remove change it in memory and then
 * rewrite the whole group and sync it, so the settings always mirror the list.
 */
#include "app/CRecentFileList.h"

#include <QFileInfo>

namespace {

const QString SECTION = QStringLiteral("Recent File List");

// Keys are 1-based: index 0 is "Recent File List/File1".
QString EntryKey(int nIndex) {
    return SECTION + QStringLiteral("/File%1").arg(nIndex + 1);
}

} // namespace

CRecentFileList::CRecentFileList(QSettings& settings) : m_settings(settings) {
    ReadList();
}

void CRecentFileList::ReadList() {
    m_astrFiles.clear();
    for (int i = 0; i < m_nMaxEntries; ++i) {
        const QString strPath = m_settings.value(EntryKey(i)).toString();
        // Empty or missing values are skipped, so a gap among the keys closes up and the later
        // files move to lower indices.
        if (!strPath.isEmpty())
            m_astrFiles.append(strPath);
    }
}

void CRecentFileList::WriteList() {
    // Dropping the group first clears keys past the new length, for example File4 once the list
    // has shrunk to three.
    m_settings.remove(SECTION);
    for (int i = 0; i < m_astrFiles.size(); ++i)
        m_settings.setValue(EntryKey(i), m_astrFiles[i]);
    m_settings.sync();
}

// The same file opened again moves to the top instead of appearing twice.
void CRecentFileList::Add(const QString& strPath) {
    // Paths are stored as absolute paths, so a relative name and an absolute name for the same
    // file match in removeAll and are not kept twice.
    const QString strAbsolute = QFileInfo(strPath).absoluteFilePath();
    m_astrFiles.removeAll(strAbsolute);
    m_astrFiles.prepend(strAbsolute);
    while (m_astrFiles.size() > m_nMaxEntries)
        m_astrFiles.removeLast();
    WriteList();
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= m_astrFiles.size())
        return;
    m_astrFiles.removeAt(nIndex);
    WriteList();
}
