#include "health/medicalagenda/AgendaRequestBox.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

struct Item {
    const char* value;
    const char* caption;
};

ImageComboBox* choiceBox(QWidget* parent, const char* name, TDataSource* source, const char* field,
                         std::initializer_list<Item> items)
{
    auto* box = new ImageComboBox(parent, QString::fromLatin1(name));
    for (const Item& it : items)
        box->Items().Add(QString::fromUtf8(it.caption), QString::fromLatin1(it.value));
    box->setDataBinding(source, QString::fromLatin1(field));
    return box;
}

void setIfEmpty(TClientDataSet& ds, const char* name, const QVariant& value)
{
    TField* f = ds.FindField(QLatin1String(name));
    if (f && (f->IsNull() || f->AsString().isEmpty()))
        f->SetValue(value);
}

} // namespace

QWidget* AgendaRequestBox::buildHead(QWidget* AForm, QVBoxLayout* ALayout, TDataSource* ARecord,
                                     const QString& ARemarkField, QWidget*& AHead)
{
    AHead = new QWidget(AForm);
    AHead->setObjectName(QStringLiteral("pnEncabezado"));
    auto* top = new QVBoxLayout(AHead);
    top->setContentsMargins(0, 0, 0, 0);
    auto* paciente = new QWidget(AHead);
    paciente->setObjectName(QStringLiteral("pnPaciente"));
    top->addWidget(paciente);
    build(AHead, ARecord, ARemarkField);
    top->addWidget(panel);
    ALayout->addWidget(AHead);
    return paciente;
}

void AgendaRequestBox::build(QWidget* AParent, TDataSource* ARecord, const QString& ARemarkField)
{
    panel = new QWidget(AParent);
    panel->setObjectName(QStringLiteral("pnDatos"));
    auto* g = new QGridLayout(panel);
    QWidget* datos = panel;
    const auto caption = [datos](const char* text, const char* name) {
        return new Label(QString::fromUtf8(text), datos, QString::fromLatin1(name));
    };
    dbTelefono = new TextEdit(datos, QStringLiteral("dbTelefono"));
    dbTelefono->setCharCase(TEditCharCase::ecUpperCase);
    dbTelefono->setDataBinding(ARecord, QStringLiteral("Telefono"));
    dbFechaReq = new DateEdit(datos, QStringLiteral("dbFechaReq"));
    dbFechaReq->setDataBinding(ARecord, QStringLiteral("FechaReq"));
    g->addWidget(caption("&Teléfono :", "lbTelefono"), 0, 0);
    g->addWidget(dbTelefono, 0, 1);
    g->addWidget(caption("Fecha re&querida :", "lbFechaReq"), 0, 2);
    g->addWidget(dbFechaReq, 0, 3);
    dbDireccion = new TextEdit(datos, QStringLiteral("dbDireccion"));
    dbDireccion->setDataBinding(ARecord, QStringLiteral("Direccion"));
    g->addWidget(caption("&Dirección :", "lbDireccion"), 1, 0);
    g->addWidget(dbDireccion, 1, 1, 1, 3);
    dbDescripcion = new Memo(datos, QStringLiteral("dbDescripcion"));
    dbDescripcion->setMaximumHeight(60);
    dbDescripcion->setDataBinding(ARecord, ARemarkField);
    g->addWidget(caption("&Observación :", "lbDescripcion"), 2, 0);
    g->addWidget(dbDescripcion, 2, 1, 1, 3);
    dbServicio = choiceBox(datos, "dbServicio", ARecord, "Servicio", {{"P", "Prevención"}, {"M", "Morbilidad"}});
    lbMotivo = caption("Motivo :", "lbMotivo");
    dbMotivo = choiceBox(datos, "dbMotivo", ARecord, "MotivoId",
                         {{"1", "Inducida por la IPS"}, {"2", "Inducida por la EPS"}, {"3", "Espontanea"},
                          {"4", "Familia en Acción"}, {"99", "Otra"}});
    g->addWidget(caption("&Alcance :", "lbServicio"), 3, 0);
    g->addWidget(dbServicio, 3, 1);
    g->addWidget(lbMotivo, 3, 2);
    g->addWidget(dbMotivo, 3, 3);
    dbPrioridad = choiceBox(datos, "dbPrioridad", ARecord, "Prioridad", {{"N", "Normal"}, {"P", "Prioritaria"}});
    dbCanal = choiceBox(datos, "dbCanal", ARecord, "Canal",
                        {{"1", "Presencial"}, {"2", "Telefonico"}, {"3", "Página Web"}, {"4", "WhatsApp"}, {"99", "Otro"}});
    g->addWidget(caption("P&rioridad :", "lbPrioridad"), 4, 0);
    g->addWidget(dbPrioridad, 4, 1);
    g->addWidget(caption("Cana&l :", "lbCanal"), 4, 2);
    g->addWidget(dbCanal, 4, 3);
    dbModalidad = choiceBox(datos, "dbModalidad", ARecord, "Modalidad",
                            {{"P", "Presencial"}, {"T", "TeleConsulta"}, {"D", "Domiciliaria"}});
    g->addWidget(caption("Modalidad :", "lbModalidad"), 5, 0);
    g->addWidget(dbModalidad, 5, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
}

void AgendaRequestBox::servicioChange() const
{
    const bool prevencion = dbServicio->editValue().toString() == QLatin1String("P");
    lbMotivo->setVisible(prevencion);
    dbMotivo->setVisible(prevencion);
}

void AgendaRequestBox::defaults(TClientDataSet& reg, int ACanal)
{
    TField* canal = reg.FindField(QStringLiteral("Canal"));
    if (canal && (canal->IsNull() || canal->AsString().isEmpty()) && ACanal >= 0)
        canal->SetAsInteger(ACanal);
    setIfEmpty(reg, "Servicio", QStringLiteral("M"));
    setIfEmpty(reg, "Prioridad", QStringLiteral("N"));
    setIfEmpty(reg, "AutorizaPnd", QStringLiteral("N"));
    setIfEmpty(reg, "Modalidad", QStringLiteral("P"));
}
