#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace kelvane::standin {

/// Damages an answer's body the same way for the same seed: flipped bytes, a cut, a stretch repeated, or a value
/// replaced by a hostile one, such as a path that climbs out of its folder, a number out of range or a character
/// that XML forbids. About half of the seeds leave the body whole. Hostile paths name files "kelvane-escape", so
/// that a test can look for them.
QByteArray mutateAnswer(QByteArray body, quint32 seed);

} // namespace kelvane::standin
