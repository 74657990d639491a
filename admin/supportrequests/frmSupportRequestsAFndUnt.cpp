// "Buscar Actas": the period and state of the minutes list. Kept by the list and shown
// again on every search, so it shows what was chosen last; on OK it hands the list one
// line per criterion set.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {
namespace minutesSearch {

class TfrmSupportRequestsAFnd : public TfrmBase {
public:
    explicit TfrmSupportRequestsAFnd(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSupportRequestsAFnd"));
        setCaption(QStringLiteral("Buscar Actas"));
        setKeyPreview(true);
        auto* layout = new QVBoxLayout(this);
        SearchRows rows = SearchRows::onPage(layout, QStringLiteral(" Buscar Actas "));
        QWidget* page = rows.parent;
        edFechaIni = new DateEdit(page, QStringLiteral("edFechaIni"));
        rows.add("Fecha &Inicial :", edFechaIni);
        edFechaFin = new DateEdit(page, QStringLiteral("edFechaFin"));
        rows.add("&Hasta :", edFechaFin);
        cbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
        rows.add("&Estado :", cbEstado);
        cbEstado->Items().Add(QStringLiteral("Todas las Actas"), QStringLiteral("TD"));
        cbEstado->Items().Add(QStringLiteral("Abierta"), QStringLiteral("AC"));
        cbEstado->Items().Add(QStringLiteral("Cerrada"), QStringLiteral("CE"));
        cbEstado->Items().Add(QStringLiteral("Documentos Anulados"), QStringLiteral("AN"));
        rows.finishPage(*this, layout, btAceptar, btCerrar, [this] { btAceptarClick(); });
        resize(420, 220);
        setFocusCtl(edFechaIni);
    }

    void doCreateForm(StringList&) override
    {
        const QDate today = naive::today().date();
        edFechaFin->setDate(QDateTime(today, QTime(0, 0)));
        edFechaIni->setDate(QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0)));
        cbEstado->setItemIndex(0);
    }

    void btAceptarClick()
    {
        Results().clear();
        VerificarOnExits();
        putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
        Close(mrOk);
    }

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;
};

} // namespace minutesSearch
} // namespace

using minutesSearch::TfrmSupportRequestsAFnd;
QUORLA_REGISTER_FORM(TfrmSupportRequestsAFnd);
