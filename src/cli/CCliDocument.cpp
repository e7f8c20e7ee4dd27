/*
 * Opens a document under a standard-error prompt; a read failure maps to the usage/I/O exit
 * status, any other failure to not decoded.
 */
#include "cli/CCliDocument.h"

#include "cli/CCommandLine.h"
#include "cli/CStderrProgress.h"

CCliDocument::CCliDocument() : m_prompt("zelvo-cli") {
    m_doc.SetPrompt(&m_prompt);
}

int CCliDocument::Open(const std::string& strPath) {
    const auto pProgress = CStderrProgress::ForTerminal(strPath);
    if (m_doc.OnOpenDocument(strPath, pProgress.get()))
        return CLI_EXIT_OK;
    return m_doc.GetOpenError() == CZelvoDoc::OpenError::Read ? CLI_EXIT_USAGE : CLI_EXIT_NOT_DECODED;
}
