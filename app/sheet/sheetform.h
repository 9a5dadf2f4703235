#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "app/sheet/sheetcontent.h"
#include "app/sheet/sheetrecord.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class TMainForm;

// "Configuration sheet": per port, the choices recorded when the user marked it set on the
// card (or, while unmarked, the page's choices now) with the jumper to set and its picture;
// marking, restoring, clearing, printing, saving as PDF and copying as text. Follows the page's
// lists as they change; closing it only hides it.
class TConfigurationSheetForm : public QDialog {
    Q_OBJECT
public:
    TConfigurationSheetForm(TMainForm& page, std::shared_ptr<sheet::RecordStore> store,
                            QWidget* parent);

    QCheckBox* PortCheckBox(int port) const { return m_ports[port].check; }
    QLabel* PortStatus(int port) const { return m_ports[port].status; }
    QLabel* PortDifferences(int port) const { return m_ports[port].differences; }
    // The rows shown for a port: option, entry, jumper and picture labels, in that order.
    QGridLayout* PortRows(int port) const { return m_ports[port].rows; }
    QLabel* Notice() const { return m_notice; }
    QPushButton* RestoreButton() const { return m_restore; }
    QPushButton* ClearButton() const { return m_clear; }
    QPushButton* PdfButton() const { return m_pdf; }
    QPushButton* PrintButton() const { return m_print; }
    QPushButton* CopyButton() const { return m_copy; }
    QPushButton* CloseButton() const { return m_close; }

    // The sheet as it stands, with the steps after installing when `withGuidance`.
    sheet::SheetContent Content(bool withGuidance = true) const;

    // Marks a port set on the card with the page's choices now, or clears its mark.
    void SetMarked(int port, bool marked);
    // Sets the page's lists, and with them the drawings, to the latest snapshot.
    void RestoreRecordedChoices();
    void ClearMarks();
    // Writes the sheet as a PDF; tells the user in a message box when that fails.
    bool SaveAsPdf(const QString& path);
    void CopyAsText();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct PortView {
        QCheckBox* check = nullptr;
        QLabel* status = nullptr;
        QGridLayout* rows = nullptr;
        QLabel* differences = nullptr;
    };

    QWidget* BuildPort(int port);
    void Update();
    void ShowRows(int port, const sheet::SheetPort& content);
    void AskAndSavePdf();
    void Print();

    TMainForm& m_page;
    std::shared_ptr<sheet::RecordStore> m_store;
    std::array<PortView, sheet::kPortCount> m_ports;
    QLabel* m_notice;
    QPushButton* m_restore;
    QPushButton* m_clear;
    QPushButton* m_pdf;
    QPushButton* m_print;
    QPushButton* m_copy;
    QPushButton* m_close;
};

// Adds "Configuration &sheet…" above the File menu's "&Exit"; the record is read now, and the
// window is built when the entry is first chosen, owned by the page.
void AddConfigurationSheetEntry(TMainForm& page,
                                const QString& recordPath = sheet::DefaultRecordPath());
