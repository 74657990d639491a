#pragma once
// The search dialog of the payroll event lists ("Buscar Novedades"): the event dates, the
// employee, the state, and by list the concept and the number of rows (liquidation
// events) or the absence type (absence events). The settlement lists ask the same with
// their own captions and states ("Buscar Liquidaciones"), one of them without a state. It checks what is typed and hands the
// criteria back as "NAME=value" lines; the list keeps it (SearchDialogBinding), so the
// last criteria are there next time. Each module registers it under its own form name.
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QStringList>

class DateEdit;
class ImageComboBox;
class LookupComboBox;
class ModuleData;
class QLabel;
class QPushButton;
class SpinEdit;
class TFindCont3;

struct EventSearchSpec {
    [[no_unique_address]] NamedOnly named{};
    QString formClass{};          // "TfrmPayrollEventsFind"
    QString page{};               // " Novedades de Vacaciones "
    bool concepto = false;        // the concept and the number of rows; the employee and the
                                  //   concept are always sent (0 for any)
    bool tipoAusencia = false;    // the absence types of getTiposAusencia, the first "all"
    QString caption{};            // "" = "Buscar Novedades"
    QString dateCaption{};        // "" = "&Fecha Novedad :"
    QString endCaption{};         // "" = "&Hasta el :"
    QString stateCaption{};       // "" = "E&stado Novedad :"
    QStringList stateNames{};     // the four states TD, AC, CE, AN as shown; empty = the events'
    bool estado = true;           // false: no state to choose, none sent
    int endDays = -1;             // the last date starts today plus these days (below 0: empty)
    bool employeeUpper = false;   // the employee's identification is typed in capitals
    ~EventSearchSpec();
};

class EventSearchDialog : public TfrmBase {
    Q_OBJECT
public:
    EventSearchDialog(const EventSearchSpec& ASpec, QObject* AOwner = nullptr);
    ~EventSearchDialog() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edTerceroId = nullptr;
    QLabel* lbTerceroId = nullptr;
    LookupComboBox* edConceptoId = nullptr;   // liquidation events only
    QLabel* lbConceptoId = nullptr;
    ImageComboBox* cbTipoAusId = nullptr;     // absence events only
    ImageComboBox* cbEstado = nullptr;
    SpinEdit* edRegistros = nullptr;          // liquidation events only
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void bindChecks();

    EventSearchSpec FSpec;
    ModuleData* dmLocal = nullptr;
    TFindCont3* FFindCont = nullptr;
};

// Registers the dialog under its table's form name (the table must outlive the program).
struct EventSearchRegistrar {
    explicit EventSearchRegistrar(const EventSearchSpec& ASpec);
};

#define QUORLA_REGISTER_EVENT_SEARCH(table) static const EventSearchRegistrar quorlaEventSearch_##table(table)
