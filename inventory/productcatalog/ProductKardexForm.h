#pragma once
// The stock card ("Kardex") of one product: its movements over a range of inventory
// months, chosen with a first month (newest first) and a last month among the twelve
// that follow it, in a read-only grid with the sums of entries and exits and
// "Copiar a Excel". The server computes the rows and every balance; the card only
// derives the document texts, the quantity's column and the unit cost of each row.
// The two costing methods of a company have a card each (TfrmProductCatalogKarx and
// TfrmProductCatalogKdxr); they differ only in the table below.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

#include <QDate>
#include <QDateTime>

class QComboBox;
class QObject;
class TClientDataSet;
class TdmProductCatalog;

struct KardexVariant {
    const char* method = "";           // the movement method of TInventar
    const char* fieldsTemplate = "";   // the data module's template added to the rows
    bool loadSaldo = false;            // the reply's "Saldo" goes into tbsaldo
    bool healthColumns = false;        // "Historia" and "Nombres y Apellidos" with MODULO "SALUD"
    // The row handler in place of the data module's (null: the data module's).
    void (*beforePost)(TClientDataSet&) = nullptr;
};

class ProductKardexForm : public ReportResultGridForm {
public:
    ProductKardexForm(const ReportGridSpec& ASpec, const KardexVariant& AVariant, QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // Loads the card for the months chosen.
    void doUpdateForm(StringList& AParams) override;

    // The first month changed (ASender set: the last-month list is rebuilt keeping the
    // span chosen) or only the last one (no sender): the card is loaded again.
    void cbPerIniChange(QObject* ASender);
    void cbPerFinChange();

    // The first and last day of a month written as year x 100 + month.
    static QDate getFechaInicial(int APeriodo);
    static QDate getFechaFinal(int APeriodo);

    QComboBox* cbPerIni = nullptr;
    QComboBox* cbPerFin = nullptr;

protected:
    void afterCreate() override;

private:
    bool hasPeriods() const;
    int periodAt(int ARow) const;
    int getPeriodoInicial() const;
    int getPeriodoFinal() const;
    void rebuildLastMonths();
    // The filter row's dates for the months the lists show.
    void fechasDelPeriodo();
    void cargarKardex(QObject* ASender);

    KardexVariant FVariant;
    TdmProductCatalog* dmLocal = nullptr;
    TClientDataSet* tbPeriodo = nullptr;
    TClientDataSet* tbParamsCns = nullptr;
    int FPeriodos = 1;
    // The first month (its entry in cbPerIni) and the span of the rows on screen.
    int FShownIni = 0;
    int FShownPeriodos = 1;
    int FBodegaId = 0;
    int FProductoId = 0;
    QString FCodigoProd;
    int FPeriodoIni = 0;   // kept as the opener sent them; the months start at the newest
    int FPeriodoFin = 0;
    QDateTime FFechaIni;
    QDateTime FFechaFin;
    QString FModuloId;
    bool FAutCostoProm = false;
};

// The columns both cards share, by field, as the tables list them.
ReportColumn kardexColumn(const char* AField);
