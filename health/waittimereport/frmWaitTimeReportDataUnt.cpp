// "Indicadores Res 1552": the appointments of the run grouped by site (its name and
// habilitation code), insurer and specialty, each group ending with its count of
// appointments, days waited and their average; a button shows them ungrouped with the
// grouping columns, and grouped again.
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QHash>
#include <QToolButton>

namespace {

const QString kDay = QStringLiteral("dd/mm/yyyy");

ReportColumn col(const char* AField, const char* ACaption, const QString& AFormat = QString())
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = AFormat};
}

// Shown only when the view is not grouped.
ReportColumn grouping(const char* AField, const char* ACaption, int AGroup = -1)
{
    ReportColumn c = col(AField, ACaption);
    c.hidden = true;
    c.groupIndex = AGroup;
    return c;
}

ReportColumn mapped(const char* AField, const char* ACaption, StringPairs AMap)
{
    ReportColumn c = col(AField, ACaption);
    c.valueMap = std::move(AMap);
    return c;
}

ReportColumn days(const char* AField, const char* ACaption, ReportSummary AGroup, const QString& AFormat)
{
    ReportColumn c = col(AField, ACaption, QStringLiteral("0"));
    c.groupFooter = AGroup;
    c.summaryFormat = AFormat;
    return c;
}

const char* const kGroupedOnly[] = {"tvDatosNombreSede", "tvDatosCodigoIPS", "tvDatosCodigoFdo", "tvDatosNombreFdo",
                                    "tvDatosNombreEsp"};

const ReportGridSpec kResolucion1552Data{
    .formClass = "TfrmWaitTimeReportData",
    .caption = "Indicadores Res 1552",
    .columns = {{.field = "SedeId", .caption = "Sede", .objectName = "tvDatosSedeId", .hidden = true, .groupIndex = 0},
                grouping("NombreSede", "Sede"),
                grouping("CodigoIPS", "Cod. Habilitación"),
                grouping("CodigoFdo", "Codigo"),
                grouping("NombreFdo", "Entidad", 1),
                grouping("NombreEsp", "Especialidad", 2),
                col("TipoDoc", "Tipo Doc."),
                {.field = "NumeroNit", .caption = "Historia", .groupFooter = ReportSummary::Count},
                col("Nombre1", "Nombre1"),
                col("Nombre2", "Nombre2"),
                col("Apellido1", "Apellido1"),
                col("Apellido2", "Apellido2"),
                col("NombreBen", "Paciente"),
                col("SexoMF", "Sexo"),
                col("FechaNac", "Fecha Nac."),
                col("EdadAA", "AA", QStringLiteral("#")),
                col("EdadMM", "MM", QStringLiteral("#")),
                col("EdadDD", "DD", QStringLiteral("#")),
                col("Telefono", "Telefono"),
                col("NombreReg", "Regimen"),
                col("ContratoNro", "Contrato Nro"),
                mapped("TipoAfiliacion", "Tipo Afiliacion", {{"B", "Beneficiario"}, {"C", "Cotizante"}}),
                mapped("Modalidad", "Modalidad", {{"P", "Presencial"}, {"T", "TeleConsulta"}, {"D", "Domiciliaria"}}),
                col("NivelComp", "Nivel Cont."),
                col("NombreUsr", "Profesional"),
                col("FechaCta", "Fecha Cita", kDay),
                col("FechaAsg", "Fecha Registro", kDay),
                days("Dias", "Dias", ReportSummary::Sum, QStringLiteral("0")),
                {.field = "Dias",
                 .caption = "Dias Promedio",
                 .objectName = "tvDatosDiasPromedio",
                 .format = "0",
                 .groupFooter = ReportSummary::Average,
                 .summaryFormat = "#,##0.00"},
                col("FechaReq", "Fecha Solicitud", kDay),
                days("DiasSol", "Dias Sol", ReportSummary::Sum, QStringLiteral("0")),
                col("NombreCiudad", "Municipio"),
                col("Region", "Departamento"),
                col("CodigoProd", "Cups")},
    .excelName = "Resolucion1552",
    .toolbarCaption = "Herramientas",
    .groupRowHeight = 25,
};

// The captions of the group footers, before their figures.
const std::pair<const char*, const char*> kFooterTexts[] = {
    {"tvDatosNumeroNit", "cant. Citas"}, {"tvDatosDias", "Prom. Citas Asig."}, {"tvDatosDiasSol", "Prom. Citas Sol."}};

class TfrmWaitTimeReportData : public ReportResultGridForm {
public:
    explicit TfrmWaitTimeReportData(QObject* AOwner = nullptr) : ReportResultGridForm(kResolucion1552Data, AOwner)
    {
        // The designed caption, as it reads until the first switch.
        ac1552 = FormHelpers::addAction(*acManager, this, QStringLiteral("ac1552"),
                                        QStringLiteral("Ver datos sin aprupar"), QStringLiteral("group"));
        ac1552->setExecuteHandler([this](Action&) { ac1552Execute(); });
        ac1552->setUpdateHandler([this](Action& a) { a.setEnabled(tvDatos->focusedSourceRow() >= 0); });
        if (acExcel)
            acExcel->setUpdateHandler([this](Action& a) { a.setEnabled(tvDatos->focusedSourceRow() >= 0); });
        if (QToolButton* bt = tbMenu->addActionButton(ac1552))
            bt->setObjectName(QStringLiteral("btAgrupar"));
    }

    Action* ac1552 = nullptr;

protected:
    void afterCreate() override
    {
        GridColumn* sede = column(QStringLiteral("tvDatosSedeId"));
        tvDatos->OnGetGroupText = [this, sede](GridColumn* AColumn, const GridRecord& ARecord, QString& AText) {
            if (AColumn == sede)
                AText = siteText(ARecord.Values(QStringLiteral("SedeId")).toLongLong());
        };
        tvDatos->OnGetGroupFooterText = [this](GridColumn* AColumn, const GridRecord&, QString& AText) {
            for (const auto& [name, caption] : kFooterTexts)
                if (AColumn == column(QLatin1String(name)))
                    AText = QString::fromUtf8(caption) + QStringLiteral(": ") + AText;
        };
    }

private:
    struct Sede {
        QString nombre;
        QString codigoIps;
    };

    // "name-code" of a site, as its first row gives them; the rows are read again when a
    // site is not known yet (a later run brought it), and an unknown one shows its id.
    QString siteText(qint64 AId)
    {
        if (!FSedes.contains(AId))
            readSites();
        const auto it = FSedes.constFind(AId);
        return it == FSedes.cend() ? QString::number(AId) : it->nombre + QLatin1Char('-') + it->codigoIps;
    }

    void readSites()
    {
        FSedes.clear();
        for (int row = 0; row < tvDatos->recordCount(); ++row) {
            const GridRecord r(tvDatos, row);
            const qint64 id = r.Values(QStringLiteral("SedeId")).toLongLong();
            if (!FSedes.contains(id))
                FSedes.insert(id, {r.Values(QStringLiteral("NombreSede")).toString(), r.Values(QStringLiteral("CodigoIPS")).toString()});
        }
    }

    // Ungroups the rows and shows the grouping columns, or groups them again.
    void ac1552Execute()
    {
        const bool grouped = tvDatos->isGrouped();
        tvDatos->BeginUpdate();
        column(QStringLiteral("tvDatosSedeId"))->setGroupIndex(grouped ? -1 : 0);
        column(QStringLiteral("tvDatosNombreFdo"))->setGroupIndex(grouped ? -1 : 1);
        column(QStringLiteral("tvDatosNombreEsp"))->setGroupIndex(grouped ? -1 : 2);
        for (const char* name : kGroupedOnly)
            column(QLatin1String(name))->setVisible(grouped);
        tvDatos->EndUpdate();
        ac1552->setText(grouped ? QStringLiteral("Ver datos agrupados") : QStringLiteral("Ver datos sin agrupar"));
    }

    QHash<qint64, Sede> FSedes;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmWaitTimeReportData);
