#pragma once

#include <QDialog>
#include <QHash>
#include <optional>

#include "app/cardchoices.h"
#include "app/ports/installguidance.h"
#include "app/ports/portcheck.h"
#include "app/ports/serialportscanner.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TMainForm;

// "After installing the card on Linux": the machine's serial ports and the steps the card
// page's current choices need on them. Follows the page's lists as they change; closing it
// only hides it.
class TLinuxPortsForm : public QDialog {
    Q_OBJECT
public:
    TLinuxPortsForm(const TMainForm& page, QWidget* parent,
                    QString sysfsRoot = linuxports::SysfsRoot(),
                    QString devRoot = QStringLiteral("/dev"));

    QTableWidget* PortTable() const { return m_table; }
    QPlainTextEdit* StepsView() const { return m_steps; }
    QPushButton* CopyButton() const { return m_copy; }
    QPushButton* SaveRuleButton() const { return m_saveRule; }
    QPushButton* RescanButton() const { return m_rescan; }
    QPushButton* CheckButton() const { return m_checkPorts; }
    QPushButton* CloseButton() const { return m_close; }
    const linuxports::Guidance& CurrentGuidance() const { return m_guidance; }

    // Scans the ports again and shows what was found; a check made before is dropped.
    void Rescan();
    // "Check ports": the first time, says that opening a port raises its RTS and DTR lines and
    // asks whether to go on; then reads the card's ports and shows the verdicts.
    void CheckPorts();
    // The reader of the card's ports; tests stand in for the real one.
    void SetPortReader(linuxports::PortReader reader) { m_reader = std::move(reader); }
    // The latest check; unset before the first one and after a rescan.
    const std::optional<linuxports::CheckReport>& CurrentCheck() const { return m_check; }
    // The commands "Copy commands" copies: the steps', then the fixes of what does not match.
    QStringList Commands() const;
    // Puts the steps' commands on the clipboard, one per line.
    void CopyCommands();
    // Writes the udev rule to `path` in one step (the old file stays whole on failure) and
    // tells the user in a message box when that fails. Returns whether it was written.
    bool SaveRuleAs(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Update();
    void FillTable();
    void FillCheckCells();
    void FitToContent();
    void KeepOnScreen();
    void AskAndSaveRule();

    const TMainForm& m_page;
    QString m_sysfsRoot;
    QString m_devRoot;
    linuxports::PortScan m_scan;
    linuxports::Guidance m_guidance;
    linuxports::PortReader m_reader;
    bool m_checkConfirmed = false;
    QHash<QString, linuxports::PortReading> m_readings; // by port name, from the latest check
    std::optional<linuxports::CheckReport> m_check;
    QLabel* m_scanNote;
    QTableWidget* m_table;
    QPlainTextEdit* m_steps;
    QPushButton* m_copy;
    QPushButton* m_saveRule;
    QPushButton* m_rescan;
    QPushButton* m_checkPorts;
    QPushButton* m_close;
};

// The card page's choices as the steps after installing depend on them.
linuxports::JumperChoices JumperChoicesOf(const CardChoices& choices);

// Adds "After installing on &Linux" below the Help menu's entries; choosing it shows the
// window, built on first use and owned by the page.
void AddLinuxPortsEntry(TMainForm& page);
