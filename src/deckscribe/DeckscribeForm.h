// Deckscribe's form for a run by hand: the deck ("PPT Input File"), the output folder ("Output
// Dir") and Run, which exports with the hourglass shown; a failure is a message box with its
// reason, a finished export the box "done". Run may be pressed again and again; closing the form
// ends the program.
#pragma once

#include "deckscribe/DeckscribeExport.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_DECKSCRIBE = 4101;
constexpr int IDC_DECKSCRIBE_DECK = 4102;
constexpr int IDC_DECKSCRIBE_FOLDER = 4103;
constexpr int IDC_DECKSCRIBE_RUN = 4104;

class CDeckscribeForm : public CDialog {
public:
    // The export keeps its substitution table from run to run; the fields start with the paths.
    CDeckscribeForm(kv::deckscribe::DeckscribeExport& exporter, CString deckPath, CString outDir);

    // Run's handler: the export of the two fields' texts.
    void OnRun();

protected:
    BOOL OnInitDialog() override;
    // Enter presses Run; the form ends only when it is closed.
    void OnOK() override { OnRun(); }

    DECLARE_MESSAGE_MAP()

private:
    kv::deckscribe::DeckscribeExport& m_exporter;
    CString m_strDeck;
    CString m_strFolder;
};
