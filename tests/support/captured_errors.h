#pragma once

#include <QString>
#include <QStringList>

#include "console/beamformer_application.h"

// Replaces the exception box by a list of the messages it would show, for the length of one
// test.
class CapturedErrors {
public:
    CapturedErrors() {
        BeamformerApplication::setExceptionPresenter(
            [this](const QString& message) { messages.append(message); });
    }
    ~CapturedErrors() { BeamformerApplication::setExceptionPresenter({}); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    QStringList messages;
};
