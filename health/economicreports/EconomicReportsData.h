#pragma once
// The data module the economic reports' parameter forms create.
class ModuleData;
class QObject;

ModuleData* economicReportsData(QObject* AOwner);
