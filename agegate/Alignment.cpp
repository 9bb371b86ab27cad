/*
 * Turns an alignment into a view fraction, 0.5 for unlisted values.
 */
#include "agegate/Alignment.h"

float AlignmentPosition(Alignment alignment) {
    switch (alignment) {
    case Alignment::Upper:
        return 0.0f;
    case Alignment::Lower:
        return 1.0f;
    default:
        return 0.5f;
    }
}
