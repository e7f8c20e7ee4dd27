/*
 * Installs, for the current user, a desktop entry, a MIME package and an icon taken from Qt
 * resources, under an XDG data directory, or removes them again. Register writes the three files
 * in order and stops at the first failure; Unregister tries all three. Both then run the desktop
 * tools that rebuild the MIME and application databases, whether or not the files changed.
 */
#include "app/CShellRegistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace {

const QString INSTALLED_EXEC = QStringLiteral("Exec=zelvo ");

// Desktop entries quote a program path that holds blanks or other reserved characters.
QString QuotedProgram(const QString& strProgram) {
    QString strEscaped = strProgram;
    // Backslashes are escaped first; otherwise the backslashes added for the other characters
    // would be doubled again. For example, /opt/a$b becomes "/opt/a\$b".
    strEscaped.replace('\\', "\\\\").replace('"', "\\\"").replace('`', "\\`").replace('$', "\\$");
    return '"' + strEscaped + '"';
}

void RunIfPresent(const QString& strTool, const QStringList& astrArgs) {
    // A tool that cannot be found is skipped without a word, and the exit status of the ones that
    // run is ignored.
    if (!QStandardPaths::findExecutable(strTool).isEmpty())
        QProcess::execute(strTool, astrArgs);
}

} // namespace

CShellRegistration::CShellRegistration(QString strProgram, QString strDataHome)
    : m_strProgram(std::move(strProgram)), m_strDataHome(std::move(strDataHome)) {}

QString CShellRegistration::DataHome() {
    const QString strXdg = qEnvironmentVariable("XDG_DATA_HOME");
    // When XDG_DATA_HOME is empty or unset, this falls back to ~/.local/share, the XDG default.
    return strXdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : strXdg;
}

QString CShellRegistration::DesktopEntryPath() const {
    return m_strDataHome + QStringLiteral("/applications/zelvo.desktop");
}

QString CShellRegistration::MimePackagePath() const {
    return m_strDataHome + QStringLiteral("/mime/packages/zelvo-mwf.xml");
}

QString CShellRegistration::IconPath() const {
    return m_strDataHome + QStringLiteral("/icons/hicolor/scalable/apps/zelvo.svg");
}

bool CShellRegistration::Register() const {
    // && stops at the first failed write, so the later files are not written, but the databases
    // are still updated.
    const bool bWritten = WriteResource(QStringLiteral(":/shell/zelvo.desktop"), DesktopEntryPath(), true) &&
                          WriteResource(QStringLiteral(":/shell/zelvo-mime.xml"), MimePackagePath(), false) &&
                          WriteResource(QStringLiteral(":/shell/zelvo.svg"), IconPath(), false);
    UpdateDatabases();
    return bWritten;
}

bool CShellRegistration::Unregister() const {
    bool bRemoved = true;
    // remove is evaluated before the running result, so every path is tried even after a failure;
    // a file that is already absent counts as removed.
    for (const QString& strPath : {DesktopEntryPath(), MimePackagePath(), IconPath()})
        bRemoved = (!QFile::exists(strPath) || QFile::remove(strPath)) && bRemoved;
    UpdateDatabases();
    return bRemoved;
}

// The installed entry runs "zelvo" from the path; the registered one runs this very program.
bool CShellRegistration::WriteResource(const QString& strResource, const QString& strPath,
                                       bool bSetExec) const {
    QFile source(strResource);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = source.readAll();
    if (bSetExec)
        data.replace(INSTALLED_EXEC.toUtf8(), ("Exec=" + QuotedProgram(m_strProgram) + ' ').toUtf8());
    // The parent directories are created first, since a fresh data directory may not yet have
    // applications, mime/packages or the icon path.
    if (!QDir().mkpath(QFileInfo(strPath).absolutePath()))
        return false;
    QFile target(strPath);
    // Success needs every byte written; a short write returns false.
    return target.open(QIODevice::WriteOnly | QIODevice::Truncate) && target.write(data) == data.size();
}

void CShellRegistration::UpdateDatabases() const {
    RunIfPresent(QStringLiteral("update-mime-database"), {m_strDataHome + QStringLiteral("/mime")});
    RunIfPresent(QStringLiteral("update-desktop-database"),
                 {m_strDataHome + QStringLiteral("/applications")});
}
