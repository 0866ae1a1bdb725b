// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "FamilyMember.h"
#include "FamilyProblem.h"
#include "NameChecker.h"

#include <QList>

// The rules a family of fonts must follow together: no two fonts of one
// name, at most four fonts linked under one family name and each with bits
// of its own, one spelling of the family, one version. The fonts given are
// grouped into families by their typographic family, compared without
// regard to case or spaces, so that two spellings meet in one family.
namespace FamilyChecker {

// Every message the rules report, in rule order; family-style-linking has
// two, too many fonts and repeated bits.
QList<NameChecker::Rule> Rules();

// The problems of every family among the fonts, families in the order their
// first font was given, each family's problems in rule order.
QList<FamilyProblem> Check(const QList<FamilyMember> &members);

} // namespace FamilyChecker
