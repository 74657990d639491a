#pragma once
// The signature pad of the consent dialogs: the patient signs with a pen tablet (or the
// mouse) on a SignatureCanvas; the dialog clears the pad on every activation, asks
// whether a signature was made and takes it as a bitmap file for the picture that
// prints it. The file is the user's alone (0600) in a folder of its own (0700) with a
// name nobody can guess, and it is removed once the hand-off object goes: never a
// fixed path other users of the machine could read or plant.
//
//   std::unique_ptr<SignaturePad> pad = SignaturePad::create(this);   // a test's fake when installed
//   layout->addWidget(pad->widget());
//   pad->ClearTablet();                                 // on every activation
//   if (!pad->hasSignature()) throw AppError(...);
//   const SignatureFile file = pad->WriteImageFile();   // a BMP of the signature
//   FImagen->loadFromFile(file.path());                 // read back; removed at scope end
#include "platform/devices/DeviceError.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QTemporaryDir;
class QWidget;

// A signature written for another step to read back; removed with this object.
class SignatureFile {
public:
    SignatureFile(SignatureFile&&) noexcept;
    SignatureFile& operator=(SignatureFile&&) noexcept;
    ~SignatureFile();
    const QString& path() const { return m_path; }

private:
    friend class SignaturePad;
    SignatureFile();
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

class SignaturePad {
public:
    virtual ~SignaturePad() = default;
    // The control the patient signs on (nullptr for a pad without one).
    virtual QWidget* widget() = 0;
    // Empties the pad and starts capturing again.
    virtual void ClearTablet() = 0;
    // Whether anything was signed since the last clear.
    virtual bool hasSignature() const = 0;
    // The signature cut to its ink on a white ground; a null image when none was made.
    virtual QImage signature() const = 0;

    // Writes the signature as a bitmap (BMP) into a private file; DeviceError when no
    // signature was made or the file cannot be written.
    SignatureFile WriteImageFile() const;

    // The pad dialogs use: a signature canvas, unless a maker is installed (tests put a
    // fake there). Empty: the canvas again.
    using Maker = std::function<std::unique_ptr<SignaturePad>(QWidget* parent)>;
    static std::unique_ptr<SignaturePad> create(QWidget* parent);
    static void setMaker(Maker maker);
};

// The pad on a SignatureCanvas (mouse and tablet pen), the canvas owned by its parent.
std::unique_ptr<SignaturePad> makeCanvasSignaturePad(QWidget* parent);
