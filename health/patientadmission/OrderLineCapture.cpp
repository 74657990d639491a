#include "health/patientadmission/OrderLineCapture.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/patientadmission/DoseCalculator.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QHBoxLayout>

using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace {

// Writes an editor's value into its field at once: the calculator runs on the change,
// before the editor itself writes what the user typed.
void writeCaptureNow(DataEditor* e)
{
    TField* f = e->Field();
    if (!f)
        return;
    TClientDataSet* ds = f->DataSet();
    if (ds->State() == dsBrowse)
        ds->Edit();
    const QVariant v = e->editValue();
    if (v.isValid() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        f->SetValue(v);
    else
        f->Clear();
}

void setCaptureField(TClientDataSet* ds, const char* name, const QVariant& value)
{
    if (TField* f = ds->FindField(QString::fromLatin1(name))) {
        if (ds->State() == dsBrowse)
            ds->Edit();
        f->SetValue(value);
    }
}

} // namespace

QStringList OrderLineCapture::routeItems(Routes ARoutes)
{
    if (ARoutes == Routes::Editor)
        // The line editor offers its four routes as the system has always listed them.
        return {QStringLiteral("ORAL"), QStringLiteral("INTRAVENOSA"), QStringLiteral("INTRAMUSCULAR"),
                QStringLiteral("SUBCURANEA")};
    return {QStringLiteral("ORAL"),       QStringLiteral("INTRAVENOSA"), QStringLiteral("INTRAMUSCULAR"),
            QStringLiteral("SUBCUTANEA"), QStringLiteral("SONDA"),       QStringLiteral("TOPÍCA"),
            QStringLiteral("OTROS")};
}

void OrderLineCapture::fillSpecialties(ImageComboBox* ACombo, TClientDataSet& ASpecialties, const QString& APreferred)
{
    ACombo->Items().Clear();
    if (!ASpecialties.Active() || !ASpecialties.FindField(QStringLiteral("NombreEsp")))
        return;
    const QString other = APreferred == QLatin1String("EspecialId") ? QStringLiteral("CodigoEsp") : QStringLiteral("EspecialId");
    for (const QString& f : {APreferred, other})
        if (ASpecialties.FindField(f)) {
            FormHelpers::fillImageCombo(ACombo, &ASpecialties, QStringLiteral("NombreEsp"), f);
            return;
        }
}

OrderLineCapture::OrderLineCapture(QWidget* AParent, TDataSource* ASource, Routes ARoutes)
    : FSource(ASource), FRoutes(ARoutes)
{
    panel = new QWidget(AParent);
    panel->setObjectName(QStringLiteral("pnCaptura"));
    QWidget* p = panel;
    grid = new QGridLayout(panel);
    grid->setContentsMargins(2, 2, 2, 2);
    auto label = [p](const QString& text, const char* name) { return new Label(text, p, QString::fromLatin1(name)); };
    auto number = [](QWidget* parent, const char* name, int width) {
        auto* c = new CalcEdit(parent, QString::fromLatin1(name));
        c->setMaximumWidth(width);
        return c;
    };

    lbCodigoProc = label(QStringLiteral("Orden Médica :"), "lbCodigoProc");
    dbCodigoProc = new LookupComboBox(p, QStringLiteral("dbCodigoProc"));
    dbCodigoProc->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreProc = label(QString(), "lbNombreProc");
    lbNombreProc->setDataBinding(ASource, QStringLiteral("NombreProd"));
    lbNombreProc->setWordWrap(true);
    grid->addWidget(lbCodigoProc, 0, 0);
    grid->addWidget(dbCodigoProc, 0, 1);
    grid->addWidget(lbNombreProc, 0, 2, 1, 3);

    PnMedicamento = new QWidget(p);
    PnMedicamento->setObjectName(QStringLiteral("PnMedicamento"));
    QWidget* m = PnMedicamento;
    auto* med = new QHBoxLayout(m);
    med->setContentsMargins(0, 0, 0, 0);
    dbDosis = number(m, "dbDosis", 70);
    dbDosis->setDecimals(0);
    dbUnidad = new ComboBox(m, QStringLiteral("dbUnidad"));
    dbUnidad->setEditable(true);
    dbUnidad->setCharCase(TEditCharCase::ecUpperCase);
    dbFrecuencia = number(m, "dbFrecuencia", 60);
    dbundFrecuenc = new ImageComboBox(m, QStringLiteral("dbundFrecuenc"));
    dbundFrecuenc->Items().Add(QStringLiteral("Hora(s)"), QStringLiteral("H"));
    dbundFrecuenc->Items().Add(QStringLiteral("Días"), QStringLiteral("D"));
    dbDuracion = number(m, "dbDuracion", 60);
    dbAdministracion = new ComboBox(m, QStringLiteral("dbAdministracion"));
    dbAdministracion->setEditable(true);
    dbAdministracion->setCharCase(TEditCharCase::ecUpperCase);
    med->addWidget(new Label(QStringLiteral("Cantidad :"), m, QStringLiteral("lbDosis")));
    med->addWidget(dbDosis);
    med->addWidget(dbUnidad);
    med->addWidget(new Label(QStringLiteral("Cada :"), m, QStringLiteral("lbFrecuencia")));
    med->addWidget(dbFrecuencia);
    med->addWidget(dbundFrecuenc);
    med->addWidget(new Label(QStringLiteral("Por :"), m, QStringLiteral("lbDuracion")));
    med->addWidget(dbDuracion);
    med->addWidget(new Label(QStringLiteral("Día(s)"), m, QStringLiteral("lbDias")));
    med->addWidget(new Label(QStringLiteral("Administración :"), m, QStringLiteral("lbAdministracion")));
    med->addWidget(dbAdministracion, 1);
    grid->addWidget(PnMedicamento, 1, 0, 1, 5);

    lbCantidad = label(QStringLiteral("Cant Farmacia :"), "lbCantidad");
    dbCantidad = number(p, "dbCantidad", 90);
    dbCantidad->setDisplayFormat(QStringLiteral("0.##"));
    lbUnidad = label(QString(), "lbUnidad");
    lbUnidad->setDataBinding(ASource, QStringLiteral("UnidadInv"));
    ttSaldo = label(QStringLiteral("Saldo :"), "ttSaldo");
    lbSaldo = label(QString(), "lbSaldo");
    auto* cantidad = new QHBoxLayout;
    cantidad->addWidget(dbCantidad);
    cantidad->addWidget(lbUnidad);
    cantidad->addWidget(ttSaldo);
    cantidad->addWidget(lbSaldo);
    cantidad->addStretch(1);
    grid->addWidget(lbCantidad, 2, 0);
    grid->addLayout(cantidad, 2, 1, 1, 2);
    lbEspecialId = label(QStringLiteral("Especialidad :"), "lbEspecialId");
    dbEspecialId = new ImageComboBox(p, QStringLiteral("dbEspecialId"));
    grid->addWidget(lbEspecialId, 2, 3);
    grid->addWidget(dbEspecialId, 2, 4);
    lbPrescripcion = label(QStringLiteral("Prescripción :"), "lbPrescripcion");
    dbPrescripcion = new Memo(p, QStringLiteral("dbPrescripcion"));
    dbPrescripcion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    dbPrescripcion->setMaximumHeight(70);
    grid->addWidget(lbPrescripcion, 3, 0, Qt::AlignTop);
    grid->addWidget(dbPrescripcion, 3, 1, 1, 4);
    grid->setColumnStretch(2, 1);

    const std::pair<DataEditor*, const char*> bindings[] = {
        {dbCodigoProc, "CodigoProd"}, {dbDosis, "Dosis"},       {dbUnidad, "UnidadVta"},
        {dbFrecuencia, "Frecuencia"}, {dbundFrecuenc, "UndFrec"}, {dbDuracion, "Duracion"},
        {dbAdministracion, "viaAdmon"}, {dbCantidad, "Cantidad"}, {dbEspecialId, "EspecialId"},
        {dbPrescripcion, "Descripcion"},
    };
    for (const auto& [editor, field] : bindings)
        editor->setDataBinding(ASource, QString::fromLatin1(field));
    // The calculator follows every value it reads.
    for (DataEditor* e : std::initializer_list<DataEditor*>{dbDosis, dbUnidad, dbFrecuencia, dbundFrecuenc, dbDuracion,
                                                            dbAdministracion})
        e->OnChange = [this, e] { dbDuracionPropertiesEditValueChanged(e); };
    // The specialty's name goes with its code.
    dbEspecialId->OnChange = [this] {
        if (TClientDataSet* b = buffer(); b && b->Active() && !b->IsEmpty())
            setCaptureField(b, "NombreEsp", dbEspecialId->currentIndex() >= 0 ? dbEspecialId->currentText() : QString());
    };
    loadRoutes();
}

void OrderLineCapture::dbDuracionPropertiesEditValueChanged(DataEditor* ASender)
{
    if (calculatorOn && !calculatorOn())
        return;
    // Whether the line was in another unit before this change: its pharmacy quantity is
    // then the user's, not the calculator's.
    bool otraUnidad = false;
    if (TClientDataSet* b = buffer(); b && b->Active() && !b->IsEmpty()) {
        otraUnidad = fieldText(b, QStringLiteral("UnidadVta")) != fieldText(b, QStringLiteral("UnidadInv"));
        writeCaptureNow(ASender);
    }
    calculate(otraUnidad);
}

TClientDataSet* OrderLineCapture::buffer() const
{
    return FSource->DataSet();
}

void OrderLineCapture::loadRoutes()
{
    const QString keep = dbAdministracion->currentText();
    dbAdministracion->blockSignals(true);
    dbAdministracion->clear();
    dbAdministracion->addItems(routeItems(FRoutes));
    dbAdministracion->setCurrentIndex(-1);
    dbAdministracion->setEditText(keep);
    dbAdministracion->blockSignals(false);
}

void OrderLineCapture::loadUnits()
{
    TClientDataSet* b = buffer();
    QStringList units{fieldText(b, QStringLiteral("UnidadInv"))};
    for (const char* alt : {"UnidadAlt1", "UnidadAlt2"})
        if (const QString u = fieldText(b, QString::fromLatin1(alt)); !u.isEmpty())
            units << u;
    const QString keep = fieldText(b, QStringLiteral("UnidadVta"));
    dbUnidad->blockSignals(true);
    dbUnidad->clear();
    dbUnidad->addItems(units);
    dbUnidad->setCurrentIndex(-1);
    dbUnidad->setEditText(keep);
    dbUnidad->blockSignals(false);
}

void OrderLineCapture::enableMedication(bool AMedicine)
{
    for (QWidget* w : std::initializer_list<QWidget*>{dbUnidad, dbFrecuencia, dbundFrecuenc, dbDuracion, dbAdministracion})
        w->setEnabled(AMedicine);
}

void OrderLineCapture::showPharmacyQuantity(bool AShown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{dbCantidad, lbCantidad, lbUnidad})
        w->setVisible(AShown);
}

void OrderLineCapture::showSpecialty(bool AShown)
{
    dbEspecialId->setVisible(AShown);
    lbEspecialId->setVisible(AShown);
}

void OrderLineCapture::showBalance(const QString& AText)
{
    lbSaldo->setText(AText.isEmpty() ? QStringLiteral("0.0") : AText);
    lbSaldo->setVisible(!AText.isEmpty());
    ttSaldo->setVisible(!AText.isEmpty());
}

void OrderLineCapture::calculate(bool AKeepQuantity)
{
    if (calculatorOn && !calculatorOn())
        return;
    TClientDataSet* b = buffer();
    if (!b || !b->Active() || b->IsEmpty())
        return;
    try {
        const DoseInput in{.dose = fieldMoney(b, QStringLiteral("Dosis")),
                           .unit = fieldText(b, QStringLiteral("UnidadVta")),
                           .unitInv = fieldText(b, QStringLiteral("UnidadInv")),
                           .frequency = fieldMoney(b, QStringLiteral("Frecuencia")),
                           .frequencyUnit = fieldText(b, QStringLiteral("UndFrec")),
                           .duration = fieldMoney(b, QStringLiteral("Duracion")),
                           .route = fieldText(b, QStringLiteral("viaAdmon"))};
        const DoseResult r = DoseCalculator::calculate(in);
        dbCantidad->setEnabled(!r.sameUnits);
        const bool kept = !r.sameUnits && AKeepQuantity && fieldMoney(b, QStringLiteral("Cantidad")) > Currency();
        if (TField* f = b->FindField(QStringLiteral("Cantidad")); f && !kept) {
            if (b->State() == dsBrowse)
                b->Edit();
            f->SetAsCurrency(r.quantity);
        }
        if (alwaysWriteText || dbUnidad->isEnabled())
            setCaptureField(b, "Descripcion", DoseCalculator::withFirstLine(fieldText(b, QStringLiteral("Descripcion")), r.text));
    } catch (...) {
        // The calculator never reports anything: the user goes on typing.
    }
}
