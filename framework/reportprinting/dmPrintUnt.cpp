#include "framework/reportprinting/dmPrintUnt.h"

#include "framework/reportprinting/ScriptReportEvaluator.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/SafePath.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifndef Q_OS_WIN
#include <dlfcn.h>
#endif

#include <mutex>

namespace {

std::mutex g_fetcherMutex;
TdmPrint::DesignFetcher g_fetcher;

const char* const kMonthNames[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                   "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};

struct SharedFunction {
    const char* name;
    const char* declaration;
    const char* description;
};

constexpr SharedFunction kShared[] = {
    {"STRZERO", "function StrZero(Numero: Integer; Largo: Integer): String",
     "El número con ceros a la izquierda hasta el largo dado"},
    {"EDAD", "function Edad(FechaNacimiento: TDateTime): Integer", "Años cumplidos a la fecha de hoy"},
    {"NOMBREMES", "function NombreMes(Mes: Integer): String", "El nombre del mes (1 a 12)"},
};

QDate toDate(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    return v.toDateTime().date();
}

}  // namespace

// ---------------------------------------------------------------- shared functions

TfsUtils& fsUtils() {
    static TfsUtils shared;
    return shared;
}

bool TfsUtils::knows(const QString& name) const {
    for (const auto& f : kShared)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TfsUtils::registerFunctions(report::Report& r) const {
    for (const auto& f : kShared)
        r.addFunction(QString::fromUtf8(f.declaration), QStringLiteral("Quorla"), QString::fromUtf8(f.description));
}

QVariant TfsUtils::UserFunctionReport(const QString& name, const QVariantList& args) const {
    const QString n = name.toUpper();
    if (n == QLatin1String("STRZERO")) {
        const qlonglong v = args.value(0).toLongLong();
        const int len = std::clamp(int(args.value(1).toLongLong()), 0, 64);
        const QString digits = QString::number(v < 0 ? -v : v).rightJustified(v < 0 ? len - 1 : len, QLatin1Char('0'));
        return v < 0 ? QLatin1Char('-') + digits : digits;
    }
    if (n == QLatin1String("EDAD")) {
        const QDate born = toDate(args.value(0));
        if (!born.isValid())
            return QVariant();
        const QDate today = Clock::instance().now().date();
        int years = today.year() - born.year();
        if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
            --years;
        return std::max(0, years);
    }
    if (n == QLatin1String("NOMBREMES")) {
        const int m = int(args.value(0).toLongLong());
        if (m < 1 || m > 12)
            return QString();
        return QString::fromUtf8(kMonthNames[m - 1]);
    }
    return QVariant();
}

// ---------------------------------------------------------------- data module

namespace {

// The plug-in module that defines an object's class: the module file holding its
// class's virtual table ("ClinicalRecordViewer" for ClinicalRecordViewer.bpl). Empty
// when the class is the program's own.
QString moduleOf(const QObject* object) {
#ifdef Q_OS_WIN
    Q_UNUSED(object);
    return QString();
#else
    if (!object)
        return QString();
    Dl_info info{};
    const void* vtable = *reinterpret_cast<const void* const*>(object);
    if (!dladdr(vtable, &info) || !info.dli_fname)
        return QString();
    const QFileInfo file(QFile::decodeName(info.dli_fname));
    return file.suffix().compare(QLatin1String("bpl"), Qt::CaseInsensitive) == 0 ? file.completeBaseName() : QString();
#endif
}

} // namespace

TdmPrint::TdmPrint(QObject* owner) : QObject(owner), m_module(moduleOf(owner)) {
    setObjectName(QStringLiteral("dmPrint"));
    frInforme = new report::Report(this);
    frInforme->setObjectName(QStringLiteral("frInforme"));
    auto slot = [this](const char* name, const QString& userName) {
        auto* s = new report::ReportDataSlot(this, userName);
        s->setObjectName(QLatin1String(name));
        return s;
    };
    dbDatos1 = slot("dbDatos1", QStringLiteral("Datos1"));
    dbDatos2 = slot("dbDatos2", QStringLiteral("Datos2"));
    dbDatos3 = slot("dbDatos3", QStringLiteral("Datos3"));
    dbEmpresa = slot("dbEmpresa", QStringLiteral("Empresa"));
    dbDatos4 = slot("dbDatos4", QStringLiteral("Datos4"));
    dbDatos5 = slot("dbDatos5", QStringLiteral("Datos5"));
    dbDatos6 = slot("dbDatos6", QStringLiteral("Datos6"));
    dbDatos7 = slot("dbDatos7", QStringLiteral("Datos7"));
    frPDFExport = new report::ReportPdfExport(this);
    frPDFExport->setObjectName(QStringLiteral("frPDFExport"));
    dbDatos8 = slot("dbDatos8", QStringLiteral("Datos8"));
    dbDatos9 = slot("dbDatos9", QStringLiteral("Datos9"));

    frInforme->setEvaluator(&ScriptReportEvaluator::shared());
    fsUtils().registerFunctions(*frInforme);
    frInforme->OnUserFunction = [](const QString& name, const QVariantList& args) {
        return fsUtils().UserFunctionReport(name, args);
    };
}

TdmPrint::~TdmPrint() = default;

void TdmPrint::setServerConn(TTCPClient* conn, int empresaId) {
    m_conn = conn;
    m_empresaId = empresaId;
}

QList<QObject*> TdmPrint::components() const {
    return {frInforme, dbDatos1, dbDatos2, dbDatos3, dbEmpresa, dbDatos4,
            dbDatos5,  dbDatos6, dbDatos7, frPDFExport, dbDatos8, dbDatos9};
}

QList<report::ReportDataSlot*> TdmPrint::dataSlots() const {
    return QList<report::ReportDataSlot*>{dbDatos1, dbDatos2, dbDatos3, dbEmpresa, dbDatos4, dbDatos5, dbDatos6, dbDatos7,
                                          dbDatos8, dbDatos9}
           + m_extraSlots;
}

report::ReportDataSlot* TdmPrint::addDataSlot() {
    const QString n = QString::number(m_extraSlots.size() + 10);
    auto* s = new report::ReportDataSlot(this, QStringLiteral("Datos") + n);
    s->setObjectName(QStringLiteral("dbDatos") + n);
    m_extraSlots.append(s);
    return s;
}

QString TdmPrint::reportsFolder() {
    return ProgramFolder::subFolder(QStringLiteral("Reportes"));
}

void TdmPrint::setDesignFetcher(DesignFetcher f) {
    std::lock_guard lock(g_fetcherMutex);
    g_fetcher = std::move(f);
}

bool TdmPrint::loadDesign(const QString& code) {
    const QString folder = reportsFolder();
    // The code comes from data (document types, ledger accounts): it may only name
    // a file inside the designs folder. The module's own folder first: another
    // module may ship a design of the same code for other datasets.
    QStringList candidates;
    if (!m_module.isEmpty())
        candidates << SafePath::plainName(m_module) + QLatin1Char('/') + code + QStringLiteral(".qrep");
    candidates << code + QStringLiteral(".qrep");
    std::optional<QString> path;
    for (const QString& name : std::as_const(candidates)) {
        const std::optional<QString> p = SafePath::resolve(folder, name);
        if (!p) {
            qWarning() << "Report code does not name a file in the designs folder:" << code;
            return false;
        }
        if (!path || QFileInfo(*p).isFile())
            path = p;   // where the designer saves a new design: the module's own folder
        if (QFileInfo(*p).isFile())
            break;
    }
    frInforme->setFileName(*path);
    if (!QFileInfo(*path).isFile())
        QDir().mkpath(QFileInfo(*path).absolutePath());   // a design made now is saved there
    if (QFileInfo(*path).isFile()) {
        try {
            frInforme->loadFromFile(*path);
            return true;
        } catch (const AppError& e) {
            // A damaged design must not stop printing: the report prints the
            // automatic layout instead, and the reason is logged.
            qWarning() << "Report design not usable:" << *path << e.message();
        }
    }
    DesignFetcher fetch;
    {
        std::lock_guard lock(g_fetcherMutex);
        fetch = g_fetcher;
    }
    if (fetch && m_conn) {
        const QByteArray bytes = fetch(m_conn, m_empresaId, code);
        if (!bytes.isEmpty()) {
            try {
                QBuffer buf;
                buf.setData(bytes);
                buf.open(QIODevice::ReadOnly);
                frInforme->loadFromStream(buf);
                return true;
            } catch (const AppError& e) {
                qWarning() << "Server report design not usable:" << code << e.message();
            }
        }
    }
    return false;
}

void TdmPrint::CargarInforme(const QString& code) {
    frInforme->setDesignTemplate(report::ReportTemplate());
    frInforme->setTag(0);
    if (loadDesign(code)) {
        if (frInforme->designTemplate().name.isEmpty()) {
            report::ReportTemplate t = frInforme->designTemplate();
            t.name = code;
            frInforme->setDesignTemplate(std::move(t));
        }
        return;
    }
    // No design: an empty report named after the code, so the designer saves a
    // new design under it and the automatic layout carries it as its title.
    report::ReportTemplate empty;
    empty.name = code.section(QLatin1Char('='), 0, 0);
    frInforme->setDesignTemplate(std::move(empty));
    frInforme->setTag(0);
}
