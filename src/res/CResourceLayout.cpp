#include "res/CResourceLayout.h"

#include "platform/IUserPrompt.h"
#include "res/CDialogBuilder.h"
#include "res/CMenuLayout.h"
#include "res/Resource.h"

#include <initializer_list>

namespace {

// The view's keys, served wherever the view's menu is.
const std::initializer_list<SAccelerator> VIEW_KEYS = {
    {"Ctrl+0", ID_SENSITIVITY_HALF}, {"Ctrl+1", ID_SENSITIVITY_ONE}, {"Ctrl+2", ID_SENSITIVITY_TWO},
    {"Alt+1", ID_MEASURE_VALUE},     {"Alt+2", ID_MEASURE_INTERVAL}, {"Alt+Z", ID_ZOOM_IN},
    {"Alt+X", ID_ZOOM_OUT},          {"Ctrl+PgDown", ID_NEXT_FRAME},  {"Ctrl+PgUp", ID_PREVIOUS_FRAME},
};
const std::initializer_list<SAccelerator> EDIT_KEYS = {
    {"Ctrl+Z", ID_EDIT_UNDO},   {"Ctrl+X", ID_EDIT_CUT},         {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE},  {"Alt+Backspace", ID_EDIT_UNDO}, {"Shift+Del", ID_EDIT_CUT},
    {"Ctrl+Ins", ID_EDIT_COPY}, {"Shift+Ins", ID_EDIT_PASTE},
};
const std::initializer_list<SAccelerator> FILE_KEYS = {
    {"Ctrl+N", ID_FILE_NEW},
    {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+P", ID_FILE_PRINT},
};
const std::initializer_list<SAccelerator> EMBEDDED_FILE_KEYS = {
    {"Ctrl+S", ID_FILE_UPDATE},
    {"Ctrl+P", ID_FILE_PRINT},
};

// The waveform buttons, shared by the main and the in-place toolbar.
const std::initializer_list<int> EDIT_AND_WAVE_BUTTONS = {
    ID_EDIT_CUT,     ID_EDIT_COPY,       ID_EDIT_PASTE,      ID_SEPARATOR,      ID_FILE_PRINT,
    ID_SEPARATOR,    ID_DISPLAY_SWITCH,  ID_ECG_VIEW_BUTTON, ID_MEASURE_VALUE,  ID_MEASURE_INTERVAL,
    ID_MOUSE_SCROLL, ID_HIGH_CUT_FILTER, ID_SEPARATOR,       ID_STANDARD_SCALE, ID_ZOOM_IN,
    ID_ZOOM_OUT,     ID_SEPARATOR,       ID_APP_ABOUT,
};

SAcceleratorTable MakeAccelerators(int nId, std::initializer_list<std::initializer_list<SAccelerator>> groups) {
    SAcceleratorTable table{nId, {}};
    for (const auto& group : groups) {
        table.entries.insert(table.entries.end(), group.begin(), group.end());
    }
    return table;
}

void AddAccelerators(CResourceSet& set) {
    const std::initializer_list<SAccelerator> cancelContainer = {{"Esc", ID_CANCEL_EDIT_CNTR}};
    const std::initializer_list<SAccelerator> cancelServer = {{"Esc", ID_CANCEL_EDIT_SRVR}};
    set.m_accelerators[IDR_MAINFRAME] =
        MakeAccelerators(IDR_MAINFRAME, {FILE_KEYS, EDIT_KEYS, cancelContainer, VIEW_KEYS});
    set.m_accelerators[IDR_SRVR_INPLACE] =
        MakeAccelerators(IDR_SRVR_INPLACE, {EDIT_KEYS, cancelServer, VIEW_KEYS});
    set.m_accelerators[IDR_SRVR_EMBEDDED] =
        MakeAccelerators(IDR_SRVR_EMBEDDED, {EMBEDDED_FILE_KEYS, EDIT_KEYS, cancelContainer, VIEW_KEYS});
    set.m_accelerators[IDR_CNTR_INPLACE] =
        MakeAccelerators(IDR_CNTR_INPLACE, {FILE_KEYS, cancelContainer, VIEW_KEYS});
}

void AddToolBars(CResourceSet& set) {
    SToolBarResource main{IDR_MAINFRAME, 16, 15, {ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR}};
    main.anButtons.insert(main.anButtons.end(), EDIT_AND_WAVE_BUTTONS);
    set.m_toolBars[IDR_MAINFRAME] = main;
    set.m_toolBars[IDR_SRVR_INPLACE] = {IDR_SRVR_INPLACE, 16, 15, EDIT_AND_WAVE_BUTTONS};
}

constexpr auto BUTTON = EControlClass::PushButton;
constexpr auto STATIC = EControlClass::Static;
constexpr auto EDIT = EControlClass::Edit;
constexpr auto COMBO = EControlClass::ComboBox;
constexpr auto GROUP = EControlClass::GroupBox;
constexpr unsigned READ_ONLY_EDIT = CTL_READ_ONLY | CTL_BORDER;
constexpr unsigned DROP_DOWN_LIST = CTL_DROPDOWN_LIST | CTL_VSCROLL;

SDialogTemplate AboutDialog(const SLanguageTexts& texts) {
    return CDialogBuilder(texts, IDD_ABOUTBOX, 235, 55, DLG_SYSMENU)
        .AddIcon(IDR_MAINFRAME, 11, 17)
        .Add(IDC_ABOUT_VERSION, STATIC, 0, 40, 10, 119, 8)
        .Add(IDC_ABOUT_NOTE, STATIC, 0, 40, 25, 119, 8)
        .Add(IDOK, BUTTON, CTL_DEFAULT_BUTTON, 178, 7, 50, 14)
        .Done();
}

SDialogTemplate ColorSetDialog(const SLanguageTexts& texts) {
    return CDialogBuilder(texts, IDD_COLOR_SET, 283, 100, DLG_SYSMENU)
        .Add(IDC_COLOR_ECG_LABEL, STATIC, 0, 18, 21, 50, 8)
        .Add(IDC_COLOR_UNI_LABEL, STATIC, 0, 18, 42, 50, 8)
        .Add(IDC_COLOR_BACK_GROUP, GROUP, 0, 70, 7, 94, 54)
        .Add(IDC_COLOR_ECG_BACK, COMBO, DROP_DOWN_LIST, 74, 19, 86, 70)
        .Add(IDC_COLOR_UNI_BACK, COMBO, DROP_DOWN_LIST, 74, 40, 86, 70)
        .Add(IDC_COLOR_WAVE_GROUP, GROUP, 0, 170, 7, 101, 53)
        .Add(IDC_COLOR_ECG_WAVE, EDIT, CTL_BORDER, 179, 19, 36, 12)
        .Add(IDC_COLOR_UNI_WAVE, EDIT, CTL_BORDER, 179, 41, 36, 12)
        .Add(IDC_COLOR_ECG_CHOOSE, BUTTON, CTL_DISABLED, 221, 18, 38, 14)
        .Add(IDC_COLOR_UNI_CHOOSE, BUTTON, 0, 221, 40, 38, 14)
        .Add(IDOK, BUTTON, CTL_DEFAULT_BUTTON, 160, 79, 50, 14)
        .Add(IDCANCEL, BUTTON, 0, 218, 79, 50, 14)
        .Done();
}

SDialogTemplate WaveInfoDialog(const SLanguageTexts& texts) {
    CDialogBuilder dialog(texts, IDD_WAVE_INFO, 271, 164, DLG_SYSMENU);
    dialog.Add(IDCLOSE, BUTTON, CTL_DEFAULT_BUTTON, 212, 143, 50, 14)
        .Add(IDC_INFO_VERSION_LABEL, STATIC, CTL_ALIGN_RIGHT, 14, 12, 46, 13)
        .Add(IDC_INFO_VERSION, EDIT, READ_ONLY_EDIT | CTL_ALIGN_CENTER, 71, 12, 28, 13)
        .Add(IDC_INFO_MAKER_LABEL, STATIC, 0, 14, 29, 46, 13)
        .Add(IDC_INFO_MAKER, EDIT, READ_ONLY_EDIT, 71, 29, 115, 13)
        .Add(IDC_INFO_MODEL_LABEL, STATIC, 0, 14, 46, 46, 13)
        .Add(IDC_INFO_MODEL, EDIT, READ_ONLY_EDIT, 71, 46, 115, 13)
        .Add(IDC_INFO_MODEL_VERSION_LABEL, STATIC, 0, 14, 63, 46, 13)
        .Add(IDC_INFO_MODEL_VERSION, EDIT, READ_ONLY_EDIT, 71, 63, 115, 13)
        .Add(IDC_INFO_SERIAL_LABEL, STATIC, 0, 14, 83, 46, 8)
        .Add(IDC_INFO_SERIAL, EDIT, READ_ONLY_EDIT, 71, 80, 115, 13)
        .Add(IDC_INFO_FILTER_LABEL, STATIC, 0, 14, 97, 46, 13)
        .Add(IDC_INFO_FILTER, EDIT, READ_ONLY_EDIT, 71, 97, 115, 13)
        .Add(IDC_INFO_COMMENT_LABEL, STATIC, 0, 14, 114, 46, 13)
        .Add(IDC_INFO_COMMENT, EDIT, READ_ONLY_EDIT | CTL_MULTILINE, 71, 114, 177, 13);
    return dialog.Done();
}

SDialogTemplate DetailWaveDialog(const SLanguageTexts& texts) {
    return CDialogBuilder(texts, IDD_DETAIL_WAVE, 333, 234,
                          DLG_SYSMENU | DLG_RESIZABLE | DLG_HSCROLL | DLG_CENTER)
        .SetMenu(IDR_DETAIL_WAVE)
        .Done();
}

void AddDialogs(CResourceSet& set, const SLanguageTexts& texts) {
    for (SDialogTemplate dialog :
         {AboutDialog(texts), ColorSetDialog(texts), WaveInfoDialog(texts), DetailWaveDialog(texts)}) {
        set.m_dialogs[dialog.nId] = std::move(dialog);
    }
}

} // namespace

CResourceSet CResourceLayout::Build(const SLanguageTexts& texts) {
    CResourceSet set;
    set.m_nLanguage = texts.nLanguage;
    set.m_strings = texts.strings;
    CMenuLayout(texts).AddTo(set);
    AddAccelerators(set);
    AddToolBars(set);
    AddDialogs(set, texts);
    return set;
}
