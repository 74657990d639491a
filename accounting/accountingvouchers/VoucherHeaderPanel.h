#pragma once
// The voucher header as the voucher window and the trace view show it: key,
// description, third party, support, date, state word, totals and the panel of the
// voucher-currency totals; and what both do with their line grid (columns named
// "tvDetalle<Field>"): the choice of books and the accounts left blank on a line with
// no amount in their books.
#include <QString>
#include <QStringList>

#include <functional>

class GridView;
class Label;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QWidget;
class TClientDataSet;
class TDataSource;

class VoucherHeaderPanel {
public:
    // Lays the header out on APanel, its values bound to ADocumento; the state word and the
    // attachment image are the caller's (placed top right and after the date).
    VoucherHeaderPanel(QWidget* APanel, TDataSource* ADocumento, QLabel* AEstado, QWidget* AAnexo);

    // A bold value bound to a header field, for the caller's own additions.
    Label* value(const char* AName, const char* AField) const;
    // The date's row: the date first, then the attachment image (callers insert between).
    QHBoxLayout* fechaRow = nullptr;

    // The captions read off the loaded header: the currency panel (a voucher not in the
    // company's currency), the state word, the third party, the attachment image.
    void showHeader(TClientDataSet& ADoc) const;
    // The totals' difference and colour (green balanced, maroon with "Diferencia :").
    void showTotals(TClientDataSet* ADoc) const;

    // The user's last choice of books, else both books where the company keeps NIIF
    // books; set on the combo (AChange runs also when the index is the same).
    static void restoreBooks(QComboBox& ACombo, TClientDataSet& ADoc, const std::function<void(int)>& AChange);
    // Shows the columns the choice takes (AMainExtra: further columns of the main books)
    // and remembers the choice.
    static void applyBooks(GridView& AGrid, int AIndex, bool AForeign, const QStringList& AMainExtra = {});
    // "tvDetalleCuentaId" blank on a line with no Debito/Credito, "tvDetalleCuentaNIF" with
    // no DebitoNIF/CreditoNIF.
    static void blankAccountsWithoutAmounts(GridView& AGrid);

    QLabel* lbEstado = nullptr;
    QWidget* imAnexo = nullptr;
    QLabel* lbTercero = nullptr;
    QLabel* lbDiferencia = nullptr;
    QLabel* lbSaldo = nullptr;
    QLabel* lbSaldoMon = nullptr;
    QWidget* pnMoneda = nullptr;

private:
    QWidget* m_panel;
    TDataSource* m_ds;
};
