#pragma once
// What the service line of a health invoice and the service item of an admission's
// account share: a row's fields written and read, the price list a product is priced
// on, the service a code names taken into the record, the tariffs offered and the price
// of one, the split of its charge written, the look-up lists of the line's boxes, the
// choices of its service type and surgical act, and the questions and limits of a save.
// Each dialog keeps its own record, header, layout and texts where they differ.
#include "health/common/ChargeSplit.h"
#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <initializer_list>

class ImageComboBox;
class LookupComboBox;
class QWidget;
class TClientDataSet;
class TDataSource;
class TFindCont2;
class TFindHosp;
class TTCPClient;

namespace serviceline {

// A line's code box with the bound name label ("lb" + the field) beside it, in a row of
// its own under parent (the box moves into it).
QWidget* withName(QWidget* parent, QWidget* editor, TDataSource* source, const char* field);

// True when value is one of the texts.
bool in(const QString& value, std::initializer_list<const char*> set);
// Writes the value (an invalid one clears) into the row's field when the row has it.
void put(TClientDataSet* ds, const char* name, const QVariant& value);
// The field's value on the current row; invalid for a missing field, an empty or
// closed dataset and a null value.
QVariant valueOf(TClientDataSet* ds, const char* name);
// The record into edit when it is browsing.
void editRecord(TClientDataSet* ARecord);

// A new line: the line being left (when there is one) is kept in APrevious, and the
// record is emptied and gets a new row being appended. True when a line was kept.
bool startNewLine(TClientDataSet* ARecord, TClientDataSet* APrevious);
// The new line carries the kept line's performer, orderer and cost centre (ids, codes and
// names).
void carryProfessionals(TClientDataSet* ARecord, TClientDataSet* APrevious);

// The choices of the service type ("E" consultation, "U" emergency, "H" hospital stay)
// and of a surgical act (the access: one or another way; the specialist: the same
// surgeon or different specialists, both by "1" and "2").
void addServiceTypes(ImageComboBox& ACombo);
void addSurgicalChoices(ImageComboBox& AViaAcceso, ImageComboBox& ATipoEspecial);

// The price list a product is priced on: the header's PrecioId, or its Precio2Id for
// medicines and supplies ("M", "T") when it has one.
qint64 precioIdProducto(TClientDataSet* AHeader, const QString& ATipoRegId);

// The service read for a code may not be charged: "El código de Servicio especificado no
// fue encontrado" without a row, "El servicio / producto especificado se encuentra
// bloqueado" when its Estado is not "AC"; "" when it may.
QString serviceRefusal(TClientDataSet* AProduct);
// The record (in edit) takes the service's ProductoId, NombreProd, TipoRegId, ProyectoId,
// CodigoProy, NombreProy, Concepto and DetalleInv, and the product's AMore fields, and
// loses the programme it had (ProgPyPId, RegistroPyP, CodigoPyP, NombrePyP).
void takeService(TClientDataSet* ARecord, TClientDataSet* AProduct, std::initializer_list<const char*> AMore = {});

// The tariffs of a product on a price list (THospital.getTarifasParamsPyP with "PrecioId"
// and "ProductoId", into ATariffs, left on its first row) offered in ACombo as
// "<CodigoTar> - <Descripcion>" by CodigoTar. AFilling is true while the combo is
// filled, so that its OnChange prices nothing. Returns the first tariff's code ("" when
// there is none), the one a new service takes.
QString loadTariffs(TTCPClient& ACn, TClientDataSet* ATariffs, ImageComboBox& ACombo, qint64 APrecioId,
                    qint64 AProductoId, bool& AFilling);
// The tariffs of a product for a contract (THospital.getTarifasArticulo with "ProductoId"
// and "ContratoId", into ATariffs) offered in ACombo, in the server's order, as
// "<Descripcion> - (<CodigoTar>)" by CodigoTar. Returns the last tariff's code ("" when
// there is none), the one a procedure line takes.
QString loadContractTariffs(TTCPClient& ACn, TClientDataSet* ATariffs, ImageComboBox& ACombo, qint64 AProductoId,
                            qint64 AContratoId);
// The description of the tariff ACode as the combo offers it: the text after its first
// " - ", the whole text when it has none.
QString tariffDescription(ImageComboBox& ACombo, const QString& ACode);

// What a service is priced with (THospital.LiquidarServicioOrden, in this order).
struct ServicePriceQuery {
    qint64 HistoriaId = 0;
    qint64 ContratoId = 0;
    QString TipoSerId;
    qint64 ProductoId = 0;
    QString CodigoTar;
    qint64 ProgPyPId = 0;
    QDateTime FechaDoc;
    bool sendDate = true;                // false: priced on the server's day (no "FechaDoc")
    TClientDataSet* Moneda = nullptr;    // when given, takes the reply's currency row "Moneda"
};
struct ServicePrice {
    Currency unit;   // "ValorUNT"
    Currency pct;    // "PorcenCGO", the co-payment percentage
};
// Prices the service on the server (the values as amounts, exactly as the reply writes them);
// the connection is closed after the call.
ServicePrice priceService(TTCPClient& ACn, const ServicePriceQuery& AQuery);

// The record's shares as they stand (ValorUSR, ValorEPS): what another kind of
// attention keeps.
healthcharges::Split recordShares(TClientDataSet* ARecord);
// Writes the split into the record's ValorTOT, ValorCGO, ValorUSR and ValorEPS, and its
// PorcenCGO with AWithPercentage, where the record has them.
void writeSplit(TClientDataSet* ARecord, const healthcharges::Split& ASplit, bool AWithPercentage);

// The look-up lists of a line's boxes on the "Find" connection: the service (all
// procedures), the performer and the orderer (staff), the programme and, when given, the
// insurer on the health look-up; the cost centre on the accounting one. Made inactive:
// the dialog activates them once it has loaded. Nothing is bound without a connection.
class ServiceLineLookups {
public:
    ServiceLineLookups() = default;
    ServiceLineLookups(const ServiceLineLookups&) = delete;
    ServiceLineLookups& operator=(const ServiceLineLookups&) = delete;
    ~ServiceLineLookups();

    void bind(TTCPClient* AFind, LookupComboBox& AService, LookupComboBox& APerformer, LookupComboBox& AOrderer,
              LookupComboBox& AProgramme, LookupComboBox& ACostCentre, LookupComboBox* AInsurer = nullptr);
    void setActive(bool AActive);
    // Frees the lists (before the boxes they serve are taken down).
    void release();
    TFindCont2* cont() const { return m_cont; }

private:
    TFindHosp* m_hosp = nullptr;
    TFindCont2* m_cont = nullptr;
};

// Consultations and stays ("01", "06") go once on a document, in a quantity of one.
bool isOnceOnlyConcept(const QString& AConcepto);
inline const QString CantidadMayorDeUno =
    QStringLiteral("La cantidad especificada para este servicio no puede ser mayor de 1, Confirma que desea agregar la "
                   "cantidad especificada?");
// The opener's lines already hold the product (searched without moving them).
bool linesHoldService(TClientDataSet* ALines, qint64 AProductoId);
// The patient's share of the record passes what may be asked: the total when the share
// is typed by hand (AByHand), else the co-payment. The refusal "El valor especificado es
// mayor al valor requerido (<limit as #,##0>)", or "".
QString shareOverLimit(TClientDataSet* ARecord, bool AByHand);

} // namespace serviceline
