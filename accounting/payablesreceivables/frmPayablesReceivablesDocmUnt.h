#pragma once
// The application form of a treasury document ("Documento Tesorería"): the open items
// of the document's third party on each side, ticked and applied, the totals and the
// unapplied balance; "Finalizar Documento" assembles the voucher and creates it, and
// the created document's row goes back to the opener.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>

class Action;
class ActionList;
class GridColumn;
class GridView;
class PageControl;
class QKeyEvent;
class QLabel;
class QWidget;
class StringListHolder;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TdmPayablesReceivables;
class ToolBar;

class TfrmPayablesReceivablesDocm : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPayablesReceivablesDocm(QObject* AOwner = nullptr);
    ~TfrmPayablesReceivablesDocm() override;

    void doCreateForm(StringList& AParams) override;

    void MostrarDatosForma();
    // The extra columns of one side: the field definitions and the grid's columns of
    // the additional accounts, between "Valor a Aplicar" and "Neto a Aplicar".
    void ConfigurarCuentasAdic(StringListHolder* ALista, TClientDataSet* AFld, GridView* AView, GridColumn* ANeto);
    // A tick or untick of one open item: the whole balance applied, or nothing.
    void ChangeSelected(TClientDataSet& ADataSet);
    // The totals, the amount and the unapplied balance, into the header and the labels.
    void VerificarSaldoDocumento();
    void AplicarEditFinish(StringList& AResults);

    // ---- components
    TdmPayablesReceivables* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbMain = nullptr;
    ToolBar* tbCxC = nullptr;
    ToolBar* tbCxP = nullptr;
    Action* acAceptar = nullptr;   // "Finalizar Documento"
    Action* acEditar = nullptr;    // "Modificar valor a aplicar"
    TDataSource* dsDocumento = nullptr;
    TDataSource* dsDocsCxC = nullptr;
    TDataSource* dsDocsCxP = nullptr;
    PageControl* pcDocumentos = nullptr;
    TabSheet* tsCxC = nullptr;
    TabSheet* tsCxP = nullptr;
    GridView* tvCXC = nullptr;
    GridView* tvCxP = nullptr;
    QWidget* pnBanco = nullptr;
    QLabel* lbTituloTercero = nullptr;
    QLabel* lbTercero = nullptr;
    QLabel* lbDescripcion = nullptr;
    QLabel* lbFecha = nullptr;
    QLabel* lbTituloBanco = nullptr;
    QLabel* lbBanco = nullptr;
    QLabel* lbTituloMontoDoc = nullptr;
    QLabel* lbMontoDoc = nullptr;
    QLabel* lbTotalCxC = nullptr;
    QLabel* lbOtrosCxC = nullptr;
    QLabel* lbTotalCxP = nullptr;
    QLabel* lbOtrosCxP = nullptr;
    QLabel* lbTituloMonto = nullptr;
    QLabel* lbMonto = nullptr;
    QLabel* lbTituloSaldo = nullptr;
    QLabel* lbSaldo = nullptr;

    QString Alcance() const { return FAlcance; }

private:
    void buildComponents();
    GridView* buildGrid(TabSheet* ASheet, const QString& APrefix, const QString& AValorDoc);
    void setIniParams();
    // The header from the opening lines (a menu entry): false when they name none.
    bool headerFromLines(const StringList& AParams);
    void loadOpenItems(StringListHolder* ACuentas, TClientDataSet* ADataSet, TClientDataSet* AFld, GridView* AView,
                       TDataSource* ASource);
    GridView* activeView() const;
    TClientDataSet* activeDataSet() const;
    StringListHolder* activeAdicionales() const;
    void acEditarExecute();
    bool acEditarUpdate() const;
    void acAceptarExecute();
    bool GenerarRegistroSaldo();
    void gridKeyPress(GridView* AView, QKeyEvent* AKey);
    QString header(const QString& AField) const;

    QString FAlcance;
    StringListHolder* FCuentasCrCxC = nullptr;
    StringListHolder* FCuentasCrCXP = nullptr;
    StringListHolder* FCuentasAdCxC = nullptr;
    StringListHolder* FCuentasAdCXP = nullptr;
    Currency FMontoIni;
    QString FCuentaIdSaldo;
    int FProyectoIdSaldo = 0;
    QDateTime FVencimientoSaldo;
    int FAgenteSaldo = 0;
};
