// The history template table as data: each template with the line it renders. In braces: {tk} text piece k,
// {t} the whole text, {last}, {last-k} the labels of the last points, {last n} the labels of the last n points,
// {new} and {new, at most m} the labels of the new points (a patched count), {opk} the label of the point of
// operand k, {point} the label of a patched point number, {word} a patched string, {n} a patched number,
// {pen k} the pen of operands k..k+2, {line style}, {circle}, {real k}, {label range}, {parameter} of the last
// point, {coordinates} of the last point and {plane equation}.
#include "figure/HistoryTemplateTable.h"

#include <iterator>

namespace {

// {new, at most 0} = {word}; duljina brida {t1}
constexpr short kHT_POLYHEDRON[] = {25, 0, 0, 32, 61, 32, 5, 0, 59, 32, 5, 700, 32, 1, -1};
// {new, at most 0} = -[{word}]; duljina brida {t1}
constexpr short kHT_POLYHEDRON_MIRRORED[] = {25, 0, 0, 32, 61, 32, 45, 91, 5, 0, 93, 59, 32, 5, 700, 32, 1, -1};
// reži {t3}; ravnina {plane equation}
constexpr short kHT_CUT_BY_EQUATION[] = {5, 774, 32, 3, 59, 32, 5, 749, 32, 28, -1};
// reži {t3}; ravnina {op0}{op1}{op2}
constexpr short kHT_CUT_BY_PLANE[] = {5, 774, 32, 3, 59, 32, 5, 749, 32, 10, 11, 12, -1};
// reži {t3}; ravnina kroz {op0} okomito na {op1}{op2}
constexpr short kHT_CUT_BY_PERPENDICULAR_PLANE[] = {
    5, 774, 32, 3, 59, 32, 5, 749, 32, 5, 168, 32, 10, 32, 5, 210, 32, 11, 12, -1
};
// {label range} početno opl33344
constexpr short kHT_TILING_SEED_33344[] = {26, 32, 5, 813, 32, 5, 811, -1};
// {label range} početno opl3636
constexpr short kHT_TILING_SEED_3636[] = {26, 32, 5, 813, 32, 5, 806, -1};
// {label range} početno opl333333
constexpr short kHT_TILING_SEED_333333[] = {26, 32, 5, 813, 32, 5, 812, -1};
// {label range} početno šestopl
constexpr short kHT_TILING_SEED_HEXAGONAL[] = {26, 32, 5, 813, 32, 5, 801, -1};
// {label range} početno opl488
constexpr short kHT_TILING_SEED_488[] = {26, 32, 5, 813, 32, 5, 802, -1};
// {label range} početno opl4444
constexpr short kHT_TILING_SEED_4444[] = {26, 32, 5, 813, 32, 5, 804, -1};
// {label range} početno opl4612
constexpr short kHT_TILING_SEED_4612[] = {26, 32, 5, 813, 32, 5, 803, -1};
// {label range} početno opl3464
constexpr short kHT_TILING_SEED_3464[] = {26, 32, 5, 813, 32, 5, 807, -1};
// {label range} početno opl31212
constexpr short kHT_TILING_SEED_31212[] = {26, 32, 5, 813, 32, 5, 805, -1};
// {label range} početno opl33434
constexpr short kHT_TILING_SEED_33434[] = {26, 32, 5, 813, 32, 5, 810, -1};
// {label range} početno opl33336r
constexpr short kHT_TILING_SEED_33336[] = {26, 32, 5, 813, 32, 5, 808, -1};
// {label range} početno kvadopl
constexpr short kHT_TILING_SEED_RECTANGULAR[] = {26, 32, 5, 813, 32, 5, 800, -1};
// ABC...{last 3} = {t1}
constexpr short kHT_HYPERBOLIC_TILING_SEED[] = {65, 66, 67, 46, 46, 46, 4, 3, 32, 61, 32, 1, -1};
// ABC...{last 3} = {t1}
constexpr short kHT_SPHERICAL_TILING[] = {65, 66, 67, 46, 46, 46, 4, 3, 32, 61, 32, 1, -1};
// {last 3} = KSK({t1},{t2},{t3}) {pen 3}
constexpr short kHT_TRIANGLE_FROM_DATA[] = {4, 3, 32, 61, 32, 5, 851, 40, 1, 44, 2, 44, 3, 41, 32, 30, 3, -1};
// {last 2} = slučajno odabrana kružnica {pen 3}
constexpr short kHT_RANDOM_CIRCLE[] = {4, 2, 32, 61, 32, 5, 180, 32, 30, 3, -1};
// {new} = pravilan mnogokut({n}, duljina {t1}) {pen 3}
constexpr short kHT_REGULAR_POLYGON[] = {
    4, 0, 32, 61, 32, 5, 181, 40, 23, 0, 44, 32, 5, 163, 32, 1, 41, 32, 30, 3, -1
};
// {new} = pravilan mnogokut({n}, {n}, duljina {t1}) {pen 3}
constexpr short kHT_STAR_POLYGON[] = {
    4, 0, 32, 61, 32, 5, 181, 40, 23, 0, 44, 32, 23, 0, 44, 32, 5, 163, 32, 1, 41, 32, 30, 3, -1
};
// {new} = pravilan mnogokut({n}, duljina {t1}) {pen 3}
constexpr short kHT_REGULAR_POLYGON_HYPERBOLIC[] = {
    4, 0, 32, 61, 32, 5, 181, 40, 23, 0, 44, 32, 5, 163, 32, 1, 41, 32, 30, 3, -1
};
// {last 4} = SKS paralelogram ({t1},{t2},{t3}) {pen 3}
constexpr short kHT_QUADRILATERAL_FROM_SAS[] = {4, 4, 32, 61, 32, 5, 194, 32, 40, 1, 44, 2, 44, 3, 41, 32, 30, 3, -1};
// {last 4} = slučajno odabran trapez {pen 3}
constexpr short kHT_RANDOM_TRAPEZOID[] = {4, 4, 32, 61, 32, 5, 193, 32, 30, 3, -1};
// {last 4} = slučajno odabran paralelogram {pen 3}
constexpr short kHT_RANDOM_PARALLELOGRAM[] = {4, 4, 32, 61, 32, 5, 182, 32, 30, 3, -1};
// {last 3} = slučajno odabran trokut {pen 3}
constexpr short kHT_RANDOM_TRIANGLE[] = {4, 3, 32, 61, 32, 5, 185, 32, 30, 3, -1};
// {last 3} = slučajno odabran pravokutan trokut {pen 3}
constexpr short kHT_RANDOM_RIGHT_TRIANGLE[] = {4, 3, 32, 61, 32, 5, 186, 32, 30, 3, -1};
// {new} = slučajno odabran mnogokut upisan u kružnicu({n}) {pen 3}
constexpr short kHT_RANDOM_POLYGON[] = {4, 0, 32, 61, 32, 5, 188, 40, 23, 0, 41, 32, 30, 3, -1};
// {last 2} = dužina({t1}; {t2} stupnjevi) {pen 3}
constexpr short kHT_SEGMENT_LENGTH_DIRECTION[] = {
    4, 2, 32, 61, 32, 5, 189, 40, 1, 59, 32, 2, 32, 5, 199, 41, 32, 30, 3, -1
};
// {last 2} = dužina({t1})
constexpr short kHT_SEGMENT_LENGTH[] = {4, 2, 32, 61, 32, 5, 189, 40, 1, 41, -1};
// {last 4} = slučajno odabran deltoid {pen 3}
constexpr short kHT_RANDOM_KITE[] = {4, 4, 32, 61, 32, 5, 183, 32, 30, 3, -1};
// {point}-{last} = {n}-kod-{n} mreža({t1}; {t2} stupnjevi) {pen 3}
constexpr short kHT_GRID[] = {
    6, -1, 45, 9, 32, 61, 32, 23, 0, 45, 5, 137, 45, 23, 0, 32, 5, 190, 40, 1, 59, 32, 2, 32, 5, 199, 41, 32, 30, 3,
    -1
};
// {last 3} = HL({t1},{t3}) {pen 3}
constexpr short kHT_TRIANGLE_HL[] = {4, 3, 32, 61, 32, 5, 856, 40, 1, 44, 3, 41, 32, 30, 3, -1};
// {last 4} = slučajno odabran jednakokračan trapez {pen 3}
constexpr short kHT_RANDOM_ISOSCELES_TRAPEZOID[] = {4, 4, 32, 61, 32, 5, 184, 32, 30, 3, -1};
// {last 4} = slučajno odabran pravokutnik {pen 3}
constexpr short kHT_RANDOM_RECTANGLE[] = {4, 4, 32, 61, 32, 5, 192, 32, 30, 3, -1};
// {last 3} = slučajno odabran jednakokračan trokut {pen 3}
constexpr short kHT_RANDOM_ISOSCELES_TRIANGLE[] = {4, 3, 32, 61, 32, 5, 191, 32, 30, 3, -1};
// {last 4} = slučajno odabran romb {pen 3}
constexpr short kHT_RANDOM_RHOMBUS[] = {4, 4, 32, 61, 32, 5, 196, 32, 30, 3, -1};
// pokretno {last} u {parameter} na dužina {op0}{op1}
constexpr short kHT_RANDOM_POINT_ON_SEGMENT[] = {
    5, 211, 32, 9, 32, 5, 179, 32, 24, 32, 5, 202, 32, 5, 189, 32, 10, 11, -1
};
// pokretno {last} u {parameter} na kružnica {op0}{op1}
constexpr short kHT_RANDOM_POINT_ON_CIRCLE[] = {
    5, 211, 32, 9, 32, 5, 179, 32, 24, 32, 5, 202, 32, 5, 201, 32, 10, 11, -1
};
// {new, at most 12} = kopiraj({t2}) uvećano {t1}
constexpr short kHT_SCALED_COPY[] = {25, 0, 12, 32, 61, 32, 5, 197, 40, 2, 41, 32, 5, 198, 32, 1, -1};
// {op0}{op1} = kružnica {pen 3}
constexpr short kHT_CIRCLE_CENTRE_POINT[] = {10, 11, 32, 61, 32, 5, 201, 32, 30, 3, -1};
// kružnica kroz {last} središte {op0} polumjer {t1} {pen 3}
constexpr short kHT_CIRCLE_CENTRE_RADIUS[] = {
    5, 201, 32, 5, 168, 32, 9, 32, 5, 171, 32, 10, 32, 5, 169, 32, 1, 32, 30, 3, -1
};
// {op1}{op2} = luk; središte {op0} {pen 3}
constexpr short kHT_ARC_CENTRE_ENDS[] = {11, 12, 32, 61, 32, 5, 172, 59, 32, 5, 171, 32, 10, 32, 30, 3, -1};
// {op1}{last} = luk({t1}); središte {op0} {pen 3}
constexpr short kHT_ARC_CENTRE_ANGLE[] = {
    11, 9, 32, 61, 32, 5, 172, 40, 1, 41, 59, 32, 5, 171, 32, 10, 32, 30, 3, -1
};
// {last}{last-1}{last-2}{point} = kružnica devet točaka({t1}) {pen 6}
constexpr short kHT_NINE_POINT_CIRCLE[] = {9, 8, 7, 6, -1, 32, 61, 32, 5, 696, 40, 1, 41, 32, 30, 6, -1};
// {point}{point} = {op0}{op1} presjek konika {op2}{op3}{op4}
constexpr short kHT_LINE_CONIC_INTERSECTION[] = {
    6, -1, 6, -1, 32, 61, 32, 10, 11, 32, 5, 203, 32, 5, 260, 32, 12, 13, 14, -1
};
// {point}{point} = {op0}{op1} presjek konika({op2}{op3}{op4}{op5}{point})
constexpr short kHT_LINE_CONIC5_INTERSECTION[] = {
    6, -1, 6, -1, 32, 61, 32, 10, 11, 32, 5, 203, 32, 5, 260, 40, 12, 13, 14, 15, 6, -1, 41, -1
};
// {last} na dužina {op0}{op1} u {t1}
constexpr short kHT_POINT_ON_SEGMENT[] = {9, 32, 5, 202, 32, 5, 189, 32, 10, 11, 32, 5, 179, 32, 1, -1};
// {last} na kružnica {op0}{op1} u {t1}stupnjevi
constexpr short kHT_POINT_ON_CIRCLE_AT_ANGLE[] = {
    9, 32, 5, 202, 32, 5, 201, 32, 10, 11, 32, 5, 179, 32, 1, 5, 199, -1
};
// {last} = {op0}{op1} presjek {op2}{op3}
constexpr short kHT_LINE_LINE_INTERSECTION[] = {9, 32, 61, 32, 10, 11, 32, 5, 203, 32, 12, 13, -1};
// {point}{point} = {op0}{op1} presjek kružnica {op2}{op3}
constexpr short kHT_LINE_CIRCLE_INTERSECTION[] = {
    6, -1, 6, -1, 32, 61, 32, 10, 11, 32, 5, 203, 32, 5, 201, 32, 12, 13, -1
};
// {t3} = {op0}{op1} presjek {op2}{op3}
constexpr short kHT_LINE_CIRCLE_INTERSECTION_NAMED[] = {3, 32, 61, 32, 10, 11, 32, 5, 203, 32, 12, 13, -1};
// {point}{point} = kružnica {op0}{op1} presjek kružnica {op2}{op3}
constexpr short kHT_CIRCLE_CIRCLE_INTERSECTION[] = {
    6, -1, 6, -1, 32, 61, 32, 5, 201, 32, 10, 11, 32, 5, 203, 32, 5, 201, 32, 12, 13, -1
};
// {t3} = {op0}{op1} presjek {op2}{op3}
constexpr short kHT_CIRCLE_CIRCLE_INTERSECTION_NAMED[] = {3, 32, 61, 32, 10, 11, 32, 5, 203, 32, 12, 13, -1};
// {last} na trokut {op1}{op2}{op3} u ({t1},{t2})
constexpr short kHT_POINT_IN_TRIANGLE[] = {
    9, 32, 5, 202, 32, 5, 204, 32, 11, 12, 13, 32, 5, 179, 32, 40, 1, 44, 2, 41, -1
};
// {last} = sred. trok. upis. kruž.({t1})
constexpr short kHT_INCENTRE[] = {9, 32, 61, 32, 5, 213, 40, 1, 41, -1};
// {last} = {word}({t2})
constexpr short kHT_POLYGON_CENTROID[] = {9, 32, 61, 32, 5, 0, 40, 2, 41, -1};
// dužina {op0}{op1} {pen 3}
constexpr short kHT_SEGMENTS[] = {5, 189, 32, 10, 11, 32, 30, 3, -1};
// ponovo vučen {point}{point}
constexpr short kHT_EXTEND_SEGMENT[] = {5, 206, 32, 6, -1, 6, -1, -1};
// zraka {point}{last} prepolovljen kut {t3} {pen 3}
constexpr short kHT_ANGLE_BISECTOR[] = {5, 217, 32, 6, -1, 9, 32, 5, 207, 32, 3, 32, 30, 3, -1};
// kut {op1}{op0}{last} = {t1} {pen 3}
constexpr short kHT_RAY_AT_ANGLE[] = {5, 208, 32, 11, 10, 9, 32, 61, 32, 1, 32, 30, 3, -1};
// {op0}{last} okomito na {t3} {pen 5}
constexpr short kHT_PERPENDICULAR[] = {10, 9, 32, 5, 210, 32, 3, 32, 30, 5, -1};
// luk {last 2} kroz {op1}{op2} središte {last-2}, okomito na kružnica {point}{point}
constexpr short kHT_POINCARE_LINK[] = {
    5, 172, 32, 4, 2, 32, 5, 168, 32, 11, 12, 32, 5, 171, 32, 7, 44, 32, 5, 210, 32, 5, 201, 32, 6, -1, 6, -1, -1
};
// {op0}{last-1} paralelno s(a) {t1}; {op0}{last} paralelno s(a) {t1} {pen 4}
constexpr short kHT_HYPERBOLIC_PARALLELS[] = {
    10, 8, 32, 5, 209, 32, 1, 59, 32, 10, 9, 32, 5, 209, 32, 1, 32, 30, 4, -1
};
// pokretno {last} = {t3}
constexpr short kHT_FREE_POINT[] = {5, 211, 32, 9, 32, 61, 32, 3, -1};
// {point} = ({t1},{t2})
constexpr short kHT_POINT_FROM_COORDINATES[] = {6, -1, 32, 61, 32, 40, 1, 44, 2, 41, -1};
// {last} = sred. trok. opis. kruž.({t1})
constexpr short kHT_CIRCUMCENTRE[] = {9, 32, 61, 32, 5, 212, 40, 1, 41, -1};
// {last} = Fermatova točka({t1})
constexpr short kHT_FERMAT_POINT[] = {9, 32, 61, 32, 5, 780, 40, 1, 41, -1};
// {last} = Brocardova točka({t1}): the Brocard point names itself rather than borrowing the Fermat point's line,
// which would call it a Fermat point in the history.
constexpr short kHT_BROCARD_POINT[] = {9, 32, 61, 32, 5, 779, 40, 1, 41, -1};
// {last} = ortocentar({t1})
constexpr short kHT_ORTHOCENTRE[] = {9, 32, 61, 32, 5, 778, 40, 1, 41, -1};
// {last}{last-1} Apolonijeva kružnica({last-1}{op0}:{last-1}{op1} = {t1}) {pen 3}
constexpr short kHT_APOLLONIUS_CIRCLE[] = {9, 8, 32, 5, 786, 40, 8, 10, 58, 8, 11, 32, 61, 32, 1, 41, 32, 30, 3, -1};
// ekvidistantna krivulja (hipercikl) ({t1},{op1})
constexpr short kHT_EQUIDISTANT_CURVE[] = {5, 701, 32, 40, 1, 44, 11, 41, -1};
// {last} = sred. trok. opis. kruž.({t1}) {pen 4}
constexpr short kHT_CIRCUMCIRCLE[] = {9, 32, 61, 32, 5, 212, 40, 1, 41, 32, 30, 4, -1};
// {point} = sred. trok. upis. kruž.({t1}); diralište{last-2}, {last-1}, {last} {pen 6}
constexpr short kHT_INCIRCLE[] = {
    6, -1, 32, 61, 32, 5, 213, 40, 1, 41, 59, 32, 5, 214, 7, 44, 32, 8, 44, 32, 9, 32, 30, 6, -1
};
// {last-3} = sred. trok. upis. kruž.({t1}); diralište{last-2}, {last-1}, {last}
constexpr short kHT_INCIRCLE_NO_PEN[] = {
    16, 32, 61, 32, 5, 213, 40, 1, 41, 59, 32, 5, 214, 7, 44, 32, 8, 44, 32, 9, -1
};
// {point} = ekscentar({t1}); diralište{last-2}, {last-1}, {last} {pen 6}
constexpr short kHT_EXCIRCLE[] = {
    6, -1, 32, 61, 32, 5, 296, 40, 1, 41, 59, 32, 5, 214, 7, 44, 32, 8, 44, 32, 9, 32, 30, 6, -1
};
// {last-3} = ekscentar({t1}); diralište{last-2}, {last-1}, {last}
constexpr short kHT_EXCIRCLE_NO_PEN[] = {
    16, 32, 61, 32, 5, 296, 40, 1, 41, 59, 32, 5, 214, 7, 44, 32, 8, 44, 32, 9, -1
};
// {op2}{last},{op2}{last-1} tangenta na {op0}{op1} {pen 4}
constexpr short kHT_TANGENTS_FROM_POINT[] = {12, 9, 44, 12, 8, 32, 5, 215, 32, 10, 11, 32, 30, 4, -1};
// {op1}{last} tangenta na {op0}{op1} {pen 3}
constexpr short kHT_TANGENT_AT_POINT[] = {11, 9, 32, 5, 215, 32, 10, 11, 32, 30, 3, -1};
// {last}{last-1},{last-2}{last-3} tangenta na ({circle}) i kružnica ({circle})
constexpr short kHT_COMMON_TANGENTS[] = {
    9, 8, 44, 7, 16, 32, 5, 215, 32, 40, 18, -1, 41, 32, 5, 140, 32, 5, 201, 32, 40, 18, -1, 41, -1
};
// horocikl ({t1},{op3})
constexpr short kHT_HOROCYCLE[] = {5, 702, 32, 40, 1, 44, 13, 41, -1};
// {point}{last} okomito na {t1}, {t2} {pen 3}
constexpr short kHT_COMMON_PERPENDICULAR[] = {6, -1, 9, 32, 5, 210, 32, 1, 44, 32, 2, 32, 30, 3, -1};
// brisanje točke: {t1}
constexpr short kHT_DELETE_POINT[] = {5, 218, 58, 32, 1, -1};
// brisanje pravca: {t1}
constexpr short kHT_DELETE_LINE[] = {5, 219, 58, 32, 1, -1};
// brisanje kružnice: {t1}
constexpr short kHT_DELETE_CIRCLE[] = {5, 220, 58, 32, 1, -1};
// sve dužine izbrisane
constexpr short kHT_DELETE_ALL_SEGMENTS[] = {5, 223, -1};
// {new, at most 5} = pomak  {t2} ({t1})*{op0}{op1}
constexpr short kHT_TRANSLATION[] = {25, 0, 5, 32, 61, 32, 5, 221, 32, 32, 2, 32, 40, 1, 41, 42, 10, 11, -1};
// {new, at most 5} = pomak  {t2}; os {op0}{op1}
constexpr short kHT_TRANSLATION_HYPERBOLIC[] = {
    25, 0, 5, 32, 61, 32, 5, 221, 32, 32, 2, 59, 32, 5, 122, 32, 10, 11, -1
};
// {new, at most 5} = okreni | ra(stegni)  {t3} ({t1} stupnjevi | {t2}) središte {op0}
constexpr short kHT_ROTATE_DILATE[] = {
    25, 0, 5, 32, 61, 32, 5, 224, 32, 32, 3, 32, 40, 1, 32, 5, 199, 32, 124, 32, 2, 41, 32, 5, 171, 32, 10, -1
};
// {new, at most 5} = zrcali  {t2} u zrcalu {op0}{op1}
constexpr short kHT_REFLECTION[] = {25, 0, 5, 32, 61, 32, 5, 225, 32, 32, 2, 32, 5, 226, 32, 10, 11, -1};
// {new, at most 5} = obrni {t3} u kružnicu {op0}{op1}
constexpr short kHT_INVERSION[] = {25, 0, 5, 32, 61, 32, 5, 227, 32, 3, 32, 5, 228, 32, 10, 11, -1};
// {op1}{op2}{new} = pravilan mnogokut ({n}) {pen 4}
constexpr short kHT_REGULAR_POLYGON_ON_SEGMENT[] = {
    11, 12, 4, 0, 32, 61, 32, 5, 181, 32, 40, 23, 0, 41, 32, 30, 4, -1
};
// {new, at most 5} = pomak  {t2}; os {op0}{op1}; i zrcali {op0}{op1}
constexpr short kHT_GLIDE_REFLECTION_HYPERBOLIC[] = {
    25, 0, 5, 32, 61, 32, 5, 221, 32, 32, 2, 59, 32, 5, 122, 32, 10, 11, 59, 32, 5, 140, 32, 5, 225, 32, 10, 11, -1
};
// {new, at most 5} = pomak  {t2} ({t1})*{op0}{op1}; i zrcali {op0}{op1}
constexpr short kHT_GLIDE_REFLECTION[] = {
    25, 0, 5, 32, 61, 32, 5, 221, 32, 32, 2, 32, 40, 1, 41, 42, 10, 11, 59, 32, 5, 140, 32, 5, 225, 32, 10, 11, -1
};
// {new, at most 12} = pripoji kopiraj({t1}) s(a) {op0}{op1} ==> {op2}{op3}
constexpr short kHT_ATTACH_COPY[] = {
    25, 0, 12, 32, 61, 32, 5, 229, 32, 5, 197, 40, 1, 41, 32, 5, 161, 32, 10, 11, 32, 61, 61, 62, 32, 12, 13, -1
};
// luk (boja crno, debljina {n}, stil {line style}): {t1}
constexpr short kHT_SET_ATTRIBUTES[] = {
    5, 172, 32, 40, 5, 146, 32, 21, 0, 44, 32, 5, 230, 32, 23, 0, 44, 32, 5, 231, 32, 22, 0, 41, 58, 32, 1, -1
};
// {point}{point}...{last 2} = {n}x{n} kružnice složene u kvadrat ({t1}) {pen 4}
constexpr short kHT_CIRCLES_IN_SQUARE_SHORT[] = {
    6, -1, 6, -1, 46, 46, 46, 4, 2, 32, 61, 32, 23, 0, 120, 23, 0, 32, 5, 233, 32, 40, 1, 41, 32, 30, 4, -1
};
// {last 2} = {n}x{n} kružnice složene u kvadrat ({t1}) {pen 4}
constexpr short kHT_CIRCLES_IN_SQUARE[] = {
    4, 2, 32, 61, 32, 23, 0, 120, 23, 0, 32, 5, 233, 32, 40, 1, 41, 32, 30, 4, -1
};
// {last 2} = kružnice složene u trokut ({t1}) {pen 4}
constexpr short kHT_CIRCLES_IN_TRIANGLE[] = {4, 2, 32, 61, 32, 5, 234, 32, 40, 1, 41, 32, 30, 4, -1};
// {point}{point}...{last 2} = kružnice složene u trokut ({t1}) {pen 4}
constexpr short kHT_CIRCLES_IN_TRIANGLE_SHORT[] = {
    6, -1, 6, -1, 46, 46, 46, 4, 2, 32, 61, 32, 5, 234, 32, 40, 1, 41, 32, 30, 4, -1
};
// {point}{point}({point}{point},...,{point}{point}) = {word} ({n},{t1},{t2}) {pen 4}
constexpr short kHT_CIRCLE_RING[] = {
    6, -1, 6, -1, 40, 6, -1, 6, -1, 44, 46, 46, 46, 44, 6, -1, 6, -1, 41, 32, 61, 32, 5, 0, 32, 40, 23, 0, 44, 1, 44,
    2, 41, 32, 30, 4, -1
};
// {point}{point}({point}{point},...,{point}{point}) = {word} ({n},{t1},{t2})
constexpr short kHT_CIRCLE_RING_NO_PEN[] = {
    6, -1, 6, -1, 40, 6, -1, 6, -1, 44, 46, 46, 46, 44, 6, -1, 6, -1, 41, 32, 61, 32, 5, 0, 32, 40, 23, 0, 44, 1, 44,
    2, 41, -1
};
// {t2} = polarni trokut({t1}) {pen 4}
constexpr short kHT_POLAR_TRIANGLE[] = {2, 32, 61, 32, 5, 253, 40, 1, 41, 32, 30, 4, -1};
// {point}{point} = pravac {t2} presjek ekvidistantna krivulja (hipercikl) {t3}
constexpr short kHT_LINE_EQUIDISTANT_INTERSECTION[] = {
    6, -1, 6, -1, 32, 61, 32, 5, 216, 32, 2, 32, 5, 203, 32, 5, 701, 32, 3, -1
};
// {point}{point} = kružnica {t2} presjek ekvidistantna krivulja (hipercikl) {t3}
constexpr short kHT_CIRCLE_EQUIDISTANT_INTERSECTION[] = {
    6, -1, 6, -1, 32, 61, 32, 5, 201, 32, 2, 32, 5, 203, 32, 5, 701, 32, 3, -1
};
// {point}{point} = ekvidistantna krivulja (hipercikl) {t2} presjek ekvidistantna krivulja (hipercikl) {t3}
constexpr short kHT_EQUIDISTANT_EQUIDISTANT_INTERSECTION[] = {
    6, -1, 6, -1, 32, 61, 32, 5, 701, 32, 2, 32, 5, 203, 32, 5, 701, 32, 3, -1
};
// {point}{point} = horocikl {t2} presjek horocikl {t3}
constexpr short kHT_HOROCYCLE_HOROCYCLE_INTERSECTION[] = {
    6, -1, 6, -1, 32, 61, 32, 5, 702, 32, 2, 32, 5, 203, 32, 5, 702, 32, 3, -1
};
// {point}{point} = pravac {t2} presjek horocikl {t3}
constexpr short kHT_LINE_HOROCYCLE_INTERSECTION[] = {
    6, -1, 6, -1, 32, 61, 32, 5, 216, 32, 2, 32, 5, 203, 32, 5, 702, 32, 3, -1
};
// {point}{point} = kružnica {t2} presjek horocikl {t3}
constexpr short kHT_CIRCLE_HOROCYCLE_INTERSECTION[] = {
    6, -1, 6, -1, 32, 61, 32, 5, 201, 32, 2, 32, 5, 203, 32, 5, 702, 32, 3, -1
};
// {point}{point} = horocikl {t2} presjek ekvidistantna krivulja (hipercikl) {t3}
constexpr short kHT_HOROCYCLE_EQUIDISTANT_INTERSECTION[] = {
    6, -1, 6, -1, 32, 61, 32, 5, 702, 32, 2, 32, 5, 203, 32, 5, 701, 32, 3, -1
};
// pokretno {last} u {parameter} na dužina {op0}{op1}
constexpr short kHT_MOVABLE_POINT_ON_SEGMENT[] = {
    5, 211, 32, 9, 32, 5, 179, 32, 24, 32, 5, 202, 32, 5, 189, 32, 10, 11, -1
};
// pokretno {last} u {parameter} na kružnica {op0}{op1}
constexpr short kHT_MOVABLE_POINT_ON_CIRCLE[] = {
    5, 211, 32, 9, 32, 5, 179, 32, 24, 32, 5, 202, 32, 5, 201, 32, 10, 11, -1
};
// {last} na konika({op1}{op2}{op3}) u {t1}
constexpr short kHT_POINT_ON_CONIC[] = {9, 32, 5, 202, 32, 5, 260, 40, 11, 12, 13, 41, 32, 5, 179, 32, 1, -1};
// {last} na {t1} ({t2})
constexpr short kHT_POINT_ON_POLYGON[] = {9, 32, 5, 202, 32, 1, 32, 40, 2, 41, -1};
// pokretno {last} u {parameter} na ekvidistantna krivulja (hipercikl) {t3}
constexpr short kHT_MOVABLE_POINT_ON_EQUIDISTANT[] = {
    5, 211, 32, 9, 32, 5, 179, 32, 24, 32, 5, 202, 32, 5, 701, 32, 3, -1
};
// {point}{last} = vektorski zbroj({t1})
constexpr short kHT_VECTOR_SUM[] = {6, -1, 9, 32, 61, 32, 5, 652, 40, 1, 41, -1};
// pokretno {last} u {parameter} na horocikl {t2}
constexpr short kHT_MOVABLE_POINT_ON_HOROCYCLE[] = {
    5, 211, 32, 9, 32, 5, 179, 32, 24, 32, 5, 202, 32, 5, 702, 32, 2, -1
};
// {op2}{last},{op2}{last-1} {word} {op3}{op4}{op5} {pen 8}
constexpr short kHT_CONIC_TANGENTS_FROM_POINT[] = {12, 9, 44, 12, 8, 32, 5, 0, 32, 13, 14, 15, 32, 30, 8, -1};
// {op2}{last},{op2}{last-1} {word}({op3}{op4}{op5}{point}{point}) {pen 8}
constexpr short kHT_CONIC5_TANGENTS_FROM_POINT[] = {
    12, 9, 44, 12, 8, 32, 5, 0, 40, 13, 14, 15, 6, -1, 6, -1, 41, 32, 30, 8, -1
};
// {new, at most 12}piramida(2D Quelmar)
constexpr short kHT_PYRAMID_OVER_2D_BASE[] = {25, 0, 12, 5, 291, 5, 855, -1};
// {last 8} = pravilan heksaedar (kocka); duljina brida {t1}
constexpr short kHT_CUBE[] = {4, 8, 32, 61, 32, 5, 1001, 59, 32, 5, 700, 32, 1, -1};
// {last 8} = kvadar (kutija) {t1} kod {t2} kod {t3}
constexpr short kHT_CUBOID[] = {4, 8, 32, 61, 32, 5, 739, 32, 1, 32, 5, 137, 32, 2, 32, 5, 137, 32, 3, -1};
// {last 4} = tetraedar; duljina {text}
constexpr short kHT_TETRAHEDRON[] = {4, 4, 32, 61, 32, 5, 740, 59, 32, 5, 163, 32, 29, -1};
// {new, at most 12} = {n}-prizma; duljina brida {t1}; visina {t2}
constexpr short kHT_PRISM[] = {
    25, 0, 12, 32, 61, 32, 23, 0, 45, 5, 292, 59, 32, 5, 700, 32, 1, 59, 32, 5, 741, 32, 2, -1
};
// {new, at most 12} = {n}-prizma; duljina brida {t1} (Arhimedovi)
constexpr short kHT_PRISM_ARCHIMEDEAN[] = {
    25, 0, 12, 32, 61, 32, 23, 0, 45, 5, 292, 59, 32, 5, 700, 32, 1, 32, 40, 5, 848, 41, -1
};
// {new, at most 12} = {n}-piramida; duljina brida {t1}; visina {t2}
constexpr short kHT_PYRAMID[] = {
    25, 0, 12, 32, 61, 32, 23, 0, 45, 5, 291, 59, 32, 5, 700, 32, 1, 59, 32, 5, 741, 32, 2, -1
};
// {new, at most 12} = {n}-piramida; duljina brida {t1}; nakošenost visina {t2}
constexpr short kHT_PYRAMID_SLANTED[] = {
    25, 0, 12, 32, 61, 32, 23, 0, 45, 5, 291, 59, 32, 5, 700, 32, 1, 59, 32, 5, 742, 32, 5, 741, 32, 2, -1
};
// {point} = određen vrhovima({op1},{op2},{op3})
constexpr short kHT_VERTEX_CONFIGURATION_3[] = {6, -1, 32, 61, 32, 5, 743, 40, 11, 44, 12, 44, 13, 41, -1};
// {point} = određen vrhovima({op1},{op2},{op3},{op4})
constexpr short kHT_VERTEX_CONFIGURATION_4[] = {6, -1, 32, 61, 32, 5, 743, 40, 11, 44, 12, 44, 13, 44, 14, 41, -1};
// {point} = određen vrhovima({op1},{op2},{op3},{op4},{op5})
constexpr short kHT_VERTEX_CONFIGURATION_5[] = {
    6, -1, 32, 61, 32, 5, 743, 40, 11, 44, 12, 44, 13, 44, 14, 44, 15, 41, -1
};
// {new, at most 12} = {n}-prizma
constexpr short kHT_RANDOM_PRISM[] = {25, 0, 12, 32, 61, 32, 23, 0, 45, 5, 292, -1};
// {new} = pravilan mnogokut({n}; duljina {t1})
constexpr short kHT_REGULAR_POLYGON_3D[] = {4, 0, 32, 61, 32, 5, 181, 40, 23, 0, 59, 32, 5, 163, 32, 1, 41, -1};
// {new, at most 5} = {word}({n},{n},{t1})
constexpr short kHT_SPHERE_APPROXIMATION[] = {25, 0, 5, 32, 61, 32, 5, 0, 40, 23, 0, 44, 23, 0, 44, 1, 41, -1};
// {op0}{last 7} = paralelopiped({op0}+({t1})*{op1}{op2}+({t2})*{op3}{op4}+({t3})*{op5}{point})
constexpr short kHT_PARALLELEPIPED[] = {
    10, 4, 7, 32, 61, 32, 5, 695, 40, 10, 43, 40, 1, 41, 42, 11, 12, 43, 40, 2, 41, 42, 13, 14, 43, 40, 3, 41, 42, 15,
    6, -1, 41, -1
};
// {point}{point} = krnji stožac os; polumjer {t1}; polumjer {t3}
constexpr short kHT_CONE_CYLINDER_FRUSTUM[] = {
    6, -1, 6, -1, 32, 61, 32, 5, 764, 32, 5, 763, 59, 32, 5, 169, 32, 1, 59, 32, 5, 169, 32, 3, -1
};
// sfera {last-1}{op0} upisan(a) u stožac {op0}{op1}
constexpr short kHT_SPHERE_IN_CONE[] = {5, 744, 32, 8, 10, 32, 5, 768, 32, 10, 11, -1};
// sfera {last-1}{op0} upisan(a) u stožac {op0}{op1}
constexpr short kHT_DANDELIN_SPHERE[] = {5, 744, 32, 8, 10, 32, 5, 768, 32, 10, 11, -1};
// {point}{point} = sfera; polumjer {t1}
constexpr short kHT_SPHERE_CENTRE_RADIUS[] = {6, -1, 6, -1, 32, 61, 32, 5, 744, 59, 32, 5, 169, 32, 1, -1};
// {last} = sred. trok. opis. kruž. od {op0}{op1}{op2}{op3}
constexpr short kHT_CIRCUMSCRIBED_SPHERE[] = {9, 32, 61, 32, 5, 212, 32, 5, 101, 32, 10, 11, 12, 13, -1};
// {last-2}{last} = hemisfera; polumjer {t1}
constexpr short kHT_HEMISPHERE[] = {7, 9, 32, 61, 32, 5, 745, 59, 32, 5, 169, 32, 1, -1};
// {point} = sred. trok. upis. kruž. od {op0}{op1}{op2}{op3}; diralište u {last-1}{last-2}{last-3}{last}
constexpr short kHT_INSCRIBED_SPHERE[] = {
    6, -1, 32, 61, 32, 5, 213, 32, 5, 101, 32, 10, 11, 12, 13, 59, 32, 5, 214, 32, 5, 179, 32, 8, 7, 16, 9, -1
};
// {last 2} = kvadratska piramida od sfera; polumjer {t1}
constexpr short kHT_SPHERES_SQUARE_PYRAMID[] = {4, 2, 32, 61, 32, 5, 751, 59, 32, 5, 169, 32, 1, -1};
// {point}{point}...{last 2} = kvadratska piramida od sfera; polumjer {t1}
constexpr short kHT_SPHERES_SQUARE_PYRAMID_SHORT[] = {
    6, -1, 6, -1, 46, 46, 46, 4, 2, 32, 61, 32, 5, 751, 59, 32, 5, 169, 32, 1, -1
};
// {last 2} = sfere složene u trokutsku piramidu; polumjer {t1}
constexpr short kHT_SPHERES_TRIANGULAR_PYRAMID[] = {4, 2, 32, 61, 32, 5, 752, 59, 32, 5, 169, 32, 1, -1};
// {point}{point}...{last 2} = sfere složene u trokutsku piramidu; polumjer {t1}
constexpr short kHT_SPHERES_TRIANGULAR_PYRAMID_SHORT[] = {
    6, -1, 6, -1, 46, 46, 46, 4, 2, 32, 61, 32, 5, 752, 59, 32, 5, 169, 32, 1, -1
};
// {last 2} = sfere složene u kocku; polumjer {t1}
constexpr short kHT_SPHERES_CUBE[] = {4, 2, 32, 61, 32, 5, 753, 59, 32, 5, 169, 32, 1, -1};
// {point}{point}...{last 2} = sfere složene u kocku; polumjer {t1}
constexpr short kHT_SPHERES_CUBE_SHORT[] = {
    6, -1, 6, -1, 46, 46, 46, 4, 2, 32, 61, 32, 5, 753, 59, 32, 5, 169, 32, 1, -1
};
// {last} u latituda {t1}; longituda {t2}; sfera {op0}{op2}({op1})
constexpr short kHT_POINT_LATITUDE_LONGITUDE[] = {
    9, 32, 5, 179, 32, 5, 746, 32, 1, 59, 32, 5, 747, 32, 2, 59, 32, 5, 744, 32, 10, 12, 40, 11, 41, -1
};
// {point}{point}...{last 2} = {word}; duljina brida {t1}
constexpr short kHT_CUBE_PYRAMID_SHORT[] = {
    6, -1, 6, -1, 46, 46, 46, 4, 2, 32, 61, 32, 5, 0, 59, 32, 5, 700, 32, 1, -1
};
// {new} = {word}; duljina brida {t1}
constexpr short kHT_CUBE_PYRAMID[] = {4, 0, 32, 61, 32, 5, 0, 59, 32, 5, 700, 32, 1, -1};
// {last} = pravac {t1} presjek ravnina {t2}
constexpr short kHT_LINE_PLANE_INTERSECTION[] = {9, 32, 61, 32, 5, 216, 32, 1, 32, 5, 203, 32, 5, 749, 32, 2, -1};
// {last} i {last-1} = pravac {t1} presjek
constexpr short kHT_LINE_SPHERE_INTERSECTION_TWO[] = {
    9, 32, 5, 140, 32, 8, 32, 61, 32, 5, 216, 32, 1, 32, 5, 203, -1
};
// {last} = pravac {t1} presjek sfera {t2}
constexpr short kHT_LINE_SPHERE_INTERSECTION[] = {9, 32, 61, 32, 5, 216, 32, 1, 32, 5, 203, 32, 5, 744, 32, 2, -1};
// {last-1}{last} = (sfera {t1}) presjek (sfera {t2})
constexpr short kHT_SPHERE_SPHERE_INTERSECTION[] = {
    8, 9, 32, 61, 32, 40, 5, 744, 32, 1, 41, 32, 5, 203, 32, 40, 5, 744, 32, 2, 41, -1
};
// (sfera {t1}) presjek (valjak {t2})
constexpr short kHT_SPHERE_CYLINDER_INTERSECTION[] = {
    40, 5, 744, 32, 1, 41, 32, 5, 203, 32, 40, 5, 750, 32, 2, 41, -1
};
// {last} = pravac {t1} presjek
constexpr short kHT_LINE_DISK_INTERSECTION[] = {9, 32, 61, 32, 5, 216, 32, 1, 32, 5, 203, -1};
// {point}{point} = (pravac {t1}) presjek
constexpr short kHT_LINE_SURFACE_INTERSECTION[] = {6, -1, 6, -1, 32, 61, 32, 40, 5, 216, 32, 1, 41, 32, 5, 203, -1};
// briši dužina {t1}
constexpr short kHT_ADD_OR_DELETE_FACE[] = {5, 754, 32, 5, 189, 32, 1, -1};
// strana poliedra {t1} boja {t2}
constexpr short kHT_FACE_COLOUR[] = {5, 289, 32, 1, 32, 5, 146, 32, 2, -1};
//  ispuna crno
constexpr short kHT_FILL_COLOUR[] = {32, 5, 124, 21, 0, -1};
// oboji sve strane u bijelo
constexpr short kHT_WHITE_FACES[] = {5, 756, -1};
// neprozirno
constexpr short kHT_OPAQUE_FACES[] = {5, 760, -1};
//  trag crno
constexpr short kHT_TRACE_COLOUR[] = {32, 5, 125, 32, 21, 0, -1};
// učini sve strane vidljivima
constexpr short kHT_ALL_FACES_VISIBLE[] = {5, 757, -1};
// djeljiva strana {t1}; središte: {t2}
constexpr short kHT_DIVIDED_FACE[] = {5, 761, 32, 1, 59, 32, 5, 171, 58, 32, 2, -1};
// (sfera {t1}) presjek (disk {t2}) = {last 3}
constexpr short kHT_SPHERE_DISK_INTERSECTION[] = {
    40, 5, 744, 32, 1, 41, 32, 5, 203, 32, 40, 5, 748, 32, 2, 41, 32, 61, 32, 4, 3, -1
};
// {new, at most 12} = kopiraj({t2}) uvećano {t1}
constexpr short kHT_SCALED_COPY_3D[] = {25, 0, 12, 32, 61, 32, 5, 197, 40, 2, 41, 32, 5, 198, 32, 1, -1};
// {last} u {t1} u odnosu na {op1}{op2}
constexpr short kHT_POINT_RELATIVE_3D_1[] = {9, 32, 5, 179, 32, 1, 32, 5, 770, 32, 11, 12, -1};
// {last} u ({t1},{t2}) u odnosu na {op1}{op2}{op3}
constexpr short kHT_POINT_RELATIVE_3D_2[] = {9, 32, 5, 179, 32, 40, 1, 44, 2, 41, 32, 5, 770, 32, 11, 12, 13, -1};
// {last} u ({t1},{t2},{t3}) u odnosu na {op1}{op2}{op3}{op4}
constexpr short kHT_POINT_RELATIVE_3D_3[] = {
    9, 32, 5, 179, 32, 40, 1, 44, 2, 44, 3, 41, 32, 5, 770, 32, 11, 12, 13, 14, -1
};
// {last} = nožište visine iz {op2} okomito na {t3}
constexpr short kHT_FOOT_ON_LINE_3D[] = {9, 32, 61, 32, 5, 771, 32, 12, 32, 5, 210, 32, 3, -1};
// {last} = nožište visine iz {op3} okomito na ravnina {t3}
constexpr short kHT_FOOT_ON_PLANE[] = {9, 32, 61, 32, 5, 771, 32, 13, 32, 5, 210, 32, 5, 749, 32, 3, -1};
// {last} na kružnica (polumjer {op1}{op3}, okomito na {op1}{op2}) u {t1} stupnjevi
constexpr short kHT_POINT_ON_CIRCLE_3D[] = {
    9, 32, 5, 202, 32, 5, 201, 32, 40, 5, 169, 32, 11, 13, 44, 32, 5, 210, 32, 11, 12, 41, 32, 5, 179, 32, 1, 32, 5,
    199, -1
};
// pokretno {last} u {coordinates}
constexpr short kHT_FREE_POINT_3D[] = {5, 211, 32, 9, 32, 5, 179, 32, 27, -1};
// {last} = ({t1},{t2},{t3})
constexpr short kHT_POINT_XYZ[] = {9, 32, 61, 32, 40, 1, 44, 2, 44, 3, 41, -1};
// {n} vrhovi popisani
constexpr short kHT_LISTED_VERTICES[] = {23, 0, 32, 5, 854, -1};
// {op1}{last} = okomica na ravninu({t3},{t1})
constexpr short kHT_PLANE_NORMAL[] = {11, 9, 32, 61, 32, 5, 653, 40, 3, 44, 1, 41, -1};
// {new, at most 5} = pomak  {t2} {t1} udalji od ravnine {op0}{op1}{op2}
constexpr short kHT_TRANSLATE_ALONG_NORMAL[] = {
    25, 0, 5, 32, 61, 32, 5, 221, 32, 32, 2, 32, 1, 32, 5, 777, 32, 10, 11, 12, -1
};
// {new, at most 5} = ra(stegni)  {t2}({t1}), središte {op0}
constexpr short kHT_DILATE_3D[] = {25, 0, 5, 32, 61, 32, 5, 772, 32, 32, 2, 40, 1, 41, 44, 32, 5, 171, 32, 10, -1};
// {new, at most 5} = pomak  {t2} ({t1})*{op0}{op1}
constexpr short kHT_TRANSLATION_3D[] = {25, 0, 5, 32, 61, 32, 5, 221, 32, 32, 2, 32, 40, 1, 41, 42, 10, 11, -1};
// {new, at most 5} = rotiraj  {t2} {t1} stupnjevi; os {t3}
constexpr short kHT_ROTATION_3D_AXIS[] = {
    25, 0, 5, 32, 61, 32, 5, 773, 32, 32, 2, 32, 1, 32, 5, 199, 59, 32, 5, 763, 32, 3, -1
};
// {new, at most 5} = rotiraj  {t2} {t1} stupnjevi; os okomito na {t3} u sred. trok. opis. kruž.
constexpr short kHT_ROTATION_3D_NORMAL[] = {
    25, 0, 5, 32, 61, 32, 5, 773, 32, 32, 2, 32, 1, 32, 5, 199, 59, 32, 5, 763, 32, 5, 210, 32, 3, 32, 5, 179, 32, 5,
    212, -1
};
// {new, at most 5} = rotiraj  {t2} {t1} stupnjevi; os {(sred. trok. opis. kruž. {t3})->(središte {op1}{op2})}
constexpr short kHT_ROTATION_3D_SPHERE_MIDPOINT[] = {
    25, 0, 5, 32, 61, 32, 5, 773, 32, 32, 2, 32, 1, 32, 5, 199, 59, 32, 5, 763, 32, 123, 40, 5, 212, 32, 3, 41, 45,
    62, 40, 5, 762, 32, 11, 12, 41, 125, -1
};
// {new, at most 5} = rotiraj  {t2} {t1} stupnjevi; os {(sred. trok. opis. kruž. {t3})->{op1}}
constexpr short kHT_ROTATION_3D_SPHERE_POINT[] = {
    25, 0, 5, 32, 61, 32, 5, 773, 32, 32, 2, 32, 1, 32, 5, 199, 59, 32, 5, 763, 32, 123, 40, 5, 212, 32, 3, 41, 45,
    62, 11, 125, -1
};
// {new, at most 5} = zrcali  {t2} u zrcalu {op0}{op1}{op2}
constexpr short kHT_REFLECTION_3D[] = {25, 0, 5, 32, 61, 32, 5, 225, 32, 32, 2, 32, 5, 226, 32, 10, 11, 12, -1};
// ukloni vrhove sa {t3} na istoj strani ravnine kao {op3}
constexpr short kHT_CUT_REMOVE_SIDE[] = {5, 775, 32, 3, 32, 5, 776, 32, 13, -1};
// ukloni vrhove sa {t3} na istoj strani ravnine kao {op3}
constexpr short kHT_CUT_REMOVE_SIDE_EQUATION[] = {5, 775, 32, 3, 32, 5, 776, 32, 13, -1};
// {new, at most 12} = pripoji {t1} {word} {op3}{op4}{op5} {word} {op0}{op1}{op2}
constexpr short kHT_ATTACH_POLYGON_3D[] = {
    25, 0, 12, 32, 61, 32, 5, 229, 32, 1, 32, 5, 0, 32, 13, 14, 15, 32, 5, 0, 32, 10, 11, 12, -1
};
// {op0}{op1}{new, at most 12}|{op0}{op1}{op2} = {t1}
constexpr short kHT_REGULAR_POLYGON_ON_EDGE_3D[] = {10, 11, 25, 0, 12, 124, 10, 11, 12, 32, 61, 32, 1, -1};
// krnji stožac (os {point}{point}, polumjer1 {point}{point}, polumjer2 {point}{point})
constexpr short kHT_DESCRIBE_FRUSTUM[] = {
    5, 764, 32, 40, 5, 763, 32, 6, -1, 6, -1, 44, 32, 5, 169, 49, 32, 6, -1, 6, -1, 44, 32, 5, 169, 50, 32, 6, -1, 6,
    -1, 41, -1
};
// sfera {point}{point}
constexpr short kHT_DESCRIBE_SPHERE[] = {5, 744, 32, 6, -1, 6, -1, -1};
// sfera dužina (os = {point}{point}, visina = {real 2})
constexpr short kHT_DESCRIBE_SPHERICAL_SEGMENT[] = {
    5, 744, 32, 5, 189, 32, 40, 5, 763, 32, 61, 32, 6, -1, 6, -1, 44, 32, 5, 741, 32, 61, 32, 31, 2, 41, -1
};
// disk (polumjer {point}{point}, okomito na {point}{point})
constexpr short kHT_DESCRIBE_DISK[] = {
    5, 748, 32, 40, 5, 169, 32, 6, -1, 6, -1, 44, 32, 5, 210, 32, 6, -1, 6, -1, 41, -1
};
// {point} = kružnica (latituda {real 2}, sfera {point}{point})
constexpr short kHT_DESCRIBE_LATITUDE_CIRCLE[] = {
    6, -1, 32, 61, 32, 5, 201, 32, 40, 5, 746, 32, 31, 2, 44, 32, 5, 744, 32, 6, -1, 6, -1, 41, -1
};
// {point}{point} = meridijan (longituda {real 2}, sfera {point}{point}({point}))
constexpr short kHT_DESCRIBE_MERIDIAN[] = {
    6, -1, 6, -1, 32, 61, 32, 5, 766, 32, 40, 5, 747, 32, 31, 2, 44, 32, 5, 744, 32, 6, -1, 6, -1, 40, 6, -1, 41, 41,
    -1
};
// velika kružnica ({point}{point}, središte {point})
constexpr short kHT_DESCRIBE_GREAT_CIRCLE[] = {5, 767, 32, 40, 6, -1, 6, -1, 44, 32, 5, 171, 32, 6, -1, 41, -1};
// valjak ({point}{point}, polumjer {real 1}) presjek sfera ({point}, polumjer {real 0})
constexpr short kHT_DESCRIBE_CYLINDER_SPHERE_CURVE[] = {
    5, 750, 32, 40, 6, -1, 6, -1, 44, 32, 5, 169, 32, 31, 1, 41, 32, 5, 203, 32, 5, 744, 32, 40, 6, -1, 44, 32, 5,
    169, 32, 31, 0, 41, -1
};
// elipsa (središte {point}; vrhovi {point}{point})
constexpr short kHT_DESCRIBE_ELLIPSE[] = {
    5, 165, 32, 40, 5, 171, 32, 6, -1, 59, 32, 5, 733, 32, 6, -1, 6, -1, 41, -1
};

template <std::size_t N>
constexpr HistoryTemplate Words(const short (&words)[N]) {
  return {words, N};
}

constexpr HistoryTemplateEntry kTable[] = {
    {HT_POLYHEDRON, "BuildPolyhedronFromTable", {0}, Words(kHT_POLYHEDRON)},
    {HT_POLYHEDRON_MIRRORED, "BuildPolyhedronFromTable", {0}, Words(kHT_POLYHEDRON_MIRRORED)},
    {HT_CUT_BY_EQUATION, "CutByPlane", {0}, Words(kHT_CUT_BY_EQUATION)},
    {HT_CUT_BY_PLANE, "CutByPlane", {0}, Words(kHT_CUT_BY_PLANE)},
    {HT_CUT_BY_PERPENDICULAR_PLANE, "CutByPlane", {0}, Words(kHT_CUT_BY_PERPENDICULAR_PLANE)},
    {HT_TILING_SEED_33344, "", {11}, Words(kHT_TILING_SEED_33344)},
    {HT_TILING_SEED_3636, "", {12}, Words(kHT_TILING_SEED_3636)},
    {HT_TILING_SEED_333333, "", {13}, Words(kHT_TILING_SEED_333333)},
    {HT_TILING_SEED_HEXAGONAL, "", {14}, Words(kHT_TILING_SEED_HEXAGONAL)},
    {HT_TILING_SEED_488, "", {15}, Words(kHT_TILING_SEED_488)},
    {HT_TILING_SEED_4444, "", {16}, Words(kHT_TILING_SEED_4444)},
    {HT_TILING_SEED_4612, "", {17}, Words(kHT_TILING_SEED_4612)},
    {HT_TILING_SEED_3464, "", {18}, Words(kHT_TILING_SEED_3464)},
    {HT_TILING_SEED_31212, "", {19}, Words(kHT_TILING_SEED_31212)},
    {HT_TILING_SEED_33434, "", {20}, Words(kHT_TILING_SEED_33434)},
    {HT_TILING_SEED_33336, "", {21}, Words(kHT_TILING_SEED_33336)},
    {HT_TILING_SEED_RECTANGULAR, "", {22}, Words(kHT_TILING_SEED_RECTANGULAR)},
    {HT_HYPERBOLIC_TILING_SEED, "", {30}, Words(kHT_HYPERBOLIC_TILING_SEED)},
    {HT_SPHERICAL_TILING, "", {31}, Words(kHT_SPHERICAL_TILING)},
    {HT_TRIANGLE_FROM_DATA, "", {50, 51, 52, 53, 67}, Words(kHT_TRIANGLE_FROM_DATA)},
    {HT_RANDOM_CIRCLE, "", {54}, Words(kHT_RANDOM_CIRCLE)},
    {HT_REGULAR_POLYGON, "", {55}, Words(kHT_REGULAR_POLYGON)},
    {HT_STAR_POLYGON, "", {55}, Words(kHT_STAR_POLYGON)},
    {HT_REGULAR_POLYGON_HYPERBOLIC, "", {55}, Words(kHT_REGULAR_POLYGON_HYPERBOLIC)},
    {HT_QUADRILATERAL_FROM_SAS, "", {56, 58, 63}, Words(kHT_QUADRILATERAL_FROM_SAS)},
    {HT_RANDOM_TRAPEZOID, "", {57}, Words(kHT_RANDOM_TRAPEZOID)},
    {HT_RANDOM_PARALLELOGRAM, "", {59}, Words(kHT_RANDOM_PARALLELOGRAM)},
    {HT_RANDOM_TRIANGLE, "", {60}, Words(kHT_RANDOM_TRIANGLE)},
    {HT_RANDOM_RIGHT_TRIANGLE, "", {61}, Words(kHT_RANDOM_RIGHT_TRIANGLE)},
    {HT_RANDOM_POLYGON, "", {62}, Words(kHT_RANDOM_POLYGON)},
    {HT_SEGMENT_LENGTH_DIRECTION, "", {64}, Words(kHT_SEGMENT_LENGTH_DIRECTION)},
    {HT_SEGMENT_LENGTH, "", {64}, Words(kHT_SEGMENT_LENGTH)},
    {HT_RANDOM_KITE, "", {65}, Words(kHT_RANDOM_KITE)},
    {HT_GRID, "", {66}, Words(kHT_GRID)},
    {HT_TRIANGLE_HL, "", {50, 51, 52, 53, 67}, Words(kHT_TRIANGLE_HL)},
    {HT_RANDOM_ISOSCELES_TRAPEZOID, "", {71}, Words(kHT_RANDOM_ISOSCELES_TRAPEZOID)},
    {HT_RANDOM_RECTANGLE, "", {72}, Words(kHT_RANDOM_RECTANGLE)},
    {HT_RANDOM_ISOSCELES_TRIANGLE, "", {73}, Words(kHT_RANDOM_ISOSCELES_TRIANGLE)},
    {HT_RANDOM_RHOMBUS, "", {75}, Words(kHT_RANDOM_RHOMBUS)},
    {HT_RANDOM_POINT_ON_SEGMENT, "", {81}, Words(kHT_RANDOM_POINT_ON_SEGMENT)},
    {HT_RANDOM_POINT_ON_CIRCLE, "", {82}, Words(kHT_RANDOM_POINT_ON_CIRCLE)},
    {HT_SCALED_COPY, "", {90}, Words(kHT_SCALED_COPY)},
    {HT_CIRCLE_CENTRE_POINT, "", {91}, Words(kHT_CIRCLE_CENTRE_POINT)},
    {HT_CIRCLE_CENTRE_RADIUS, "", {92}, Words(kHT_CIRCLE_CENTRE_RADIUS)},
    {HT_ARC_CENTRE_ENDS, "", {93}, Words(kHT_ARC_CENTRE_ENDS)},
    {HT_ARC_CENTRE_ANGLE, "", {94}, Words(kHT_ARC_CENTRE_ANGLE)},
    {HT_NINE_POINT_CIRCLE, "", {99}, Words(kHT_NINE_POINT_CIRCLE)},
    {HT_LINE_CONIC_INTERSECTION, "", {100}, Words(kHT_LINE_CONIC_INTERSECTION)},
    {HT_LINE_CONIC5_INTERSECTION, "", {100}, Words(kHT_LINE_CONIC5_INTERSECTION)},
    {HT_POINT_ON_SEGMENT, "", {101}, Words(kHT_POINT_ON_SEGMENT)},
    {HT_POINT_ON_CIRCLE_AT_ANGLE, "", {102}, Words(kHT_POINT_ON_CIRCLE_AT_ANGLE)},
    {HT_LINE_LINE_INTERSECTION, "", {103}, Words(kHT_LINE_LINE_INTERSECTION)},
    {HT_LINE_CIRCLE_INTERSECTION, "", {104}, Words(kHT_LINE_CIRCLE_INTERSECTION)},
    {HT_LINE_CIRCLE_INTERSECTION_NAMED, "", {104}, Words(kHT_LINE_CIRCLE_INTERSECTION_NAMED)},
    {HT_CIRCLE_CIRCLE_INTERSECTION, "", {105}, Words(kHT_CIRCLE_CIRCLE_INTERSECTION)},
    {HT_CIRCLE_CIRCLE_INTERSECTION_NAMED, "", {105}, Words(kHT_CIRCLE_CIRCLE_INTERSECTION_NAMED)},
    {HT_POINT_IN_TRIANGLE, "", {106}, Words(kHT_POINT_IN_TRIANGLE)},
    {HT_INCENTRE, "", {107}, Words(kHT_INCENTRE)},
    {HT_POLYGON_CENTROID, "", {108}, Words(kHT_POLYGON_CENTROID)},
    {HT_SEGMENTS, "", {111, 116, 117}, Words(kHT_SEGMENTS)},
    {HT_EXTEND_SEGMENT, "", {112}, Words(kHT_EXTEND_SEGMENT)},
    {HT_ANGLE_BISECTOR, "", {113}, Words(kHT_ANGLE_BISECTOR)},
    {HT_RAY_AT_ANGLE, "", {114}, Words(kHT_RAY_AT_ANGLE)},
    {HT_PERPENDICULAR, "", {115}, Words(kHT_PERPENDICULAR)},
    {HT_POINCARE_LINK, "", {118}, Words(kHT_POINCARE_LINK)},
    {HT_HYPERBOLIC_PARALLELS, "", {119}, Words(kHT_HYPERBOLIC_PARALLELS)},
    {HT_FREE_POINT, "", {121}, Words(kHT_FREE_POINT)},
    {HT_POINT_FROM_COORDINATES, "", {122}, Words(kHT_POINT_FROM_COORDINATES)},
    {HT_CIRCUMCENTRE, "", {124}, Words(kHT_CIRCUMCENTRE)},
    {HT_FERMAT_POINT, "", {125}, Words(kHT_FERMAT_POINT)},
    {HT_BROCARD_POINT, "", {126}, Words(kHT_BROCARD_POINT)},
    {HT_ORTHOCENTRE, "", {128}, Words(kHT_ORTHOCENTRE)},
    {HT_APOLLONIUS_CIRCLE, "", {129}, Words(kHT_APOLLONIUS_CIRCLE)},
    {HT_EQUIDISTANT_CURVE, "", {130}, Words(kHT_EQUIDISTANT_CURVE)},
    {HT_CIRCUMCIRCLE, "", {131}, Words(kHT_CIRCUMCIRCLE)},
    {HT_INCIRCLE, "", {132}, Words(kHT_INCIRCLE)},
    {HT_INCIRCLE_NO_PEN, "", {132}, Words(kHT_INCIRCLE_NO_PEN)},
    {HT_EXCIRCLE, "", {134}, Words(kHT_EXCIRCLE)},
    {HT_EXCIRCLE_NO_PEN, "", {134}, Words(kHT_EXCIRCLE_NO_PEN)},
    {HT_TANGENTS_FROM_POINT, "", {135}, Words(kHT_TANGENTS_FROM_POINT)},
    {HT_TANGENT_AT_POINT, "", {136}, Words(kHT_TANGENT_AT_POINT)},
    {HT_COMMON_TANGENTS, "", {137}, Words(kHT_COMMON_TANGENTS)},
    {HT_HOROCYCLE, "", {137, 138}, Words(kHT_HOROCYCLE)},
    {HT_COMMON_PERPENDICULAR, "", {139}, Words(kHT_COMMON_PERPENDICULAR)},
    {HT_DELETE_POINT, "", {141}, Words(kHT_DELETE_POINT)},
    {HT_DELETE_LINE, "", {142}, Words(kHT_DELETE_LINE)},
    {HT_DELETE_CIRCLE, "", {143}, Words(kHT_DELETE_CIRCLE)},
    {HT_DELETE_ALL_SEGMENTS, "", {144}, Words(kHT_DELETE_ALL_SEGMENTS)},
    {HT_TRANSLATION, "", {145}, Words(kHT_TRANSLATION)},
    {HT_TRANSLATION_HYPERBOLIC, "", {145}, Words(kHT_TRANSLATION_HYPERBOLIC)},
    {HT_ROTATE_DILATE, "", {146}, Words(kHT_ROTATE_DILATE)},
    {HT_REFLECTION, "", {147}, Words(kHT_REFLECTION)},
    {HT_INVERSION, "", {148}, Words(kHT_INVERSION)},
    {HT_REGULAR_POLYGON_ON_SEGMENT, "", {149}, Words(kHT_REGULAR_POLYGON_ON_SEGMENT)},
    {HT_GLIDE_REFLECTION_HYPERBOLIC, "", {150}, Words(kHT_GLIDE_REFLECTION_HYPERBOLIC)},
    {HT_GLIDE_REFLECTION, "", {150}, Words(kHT_GLIDE_REFLECTION)},
    {HT_ATTACH_COPY, "", {155}, Words(kHT_ATTACH_COPY)},
    {HT_SET_ATTRIBUTES, "", {160}, Words(kHT_SET_ATTRIBUTES)},
    {HT_CIRCLES_IN_SQUARE_SHORT, "", {167}, Words(kHT_CIRCLES_IN_SQUARE_SHORT)},
    {HT_CIRCLES_IN_SQUARE, "", {167}, Words(kHT_CIRCLES_IN_SQUARE)},
    {HT_CIRCLES_IN_TRIANGLE, "", {168}, Words(kHT_CIRCLES_IN_TRIANGLE)},
    {HT_CIRCLES_IN_TRIANGLE_SHORT, "", {168}, Words(kHT_CIRCLES_IN_TRIANGLE_SHORT)},
    {HT_CIRCLE_RING, "", {169}, Words(kHT_CIRCLE_RING)},
    {HT_CIRCLE_RING_NO_PEN, "", {169}, Words(kHT_CIRCLE_RING_NO_PEN)},
    {HT_POLAR_TRIANGLE, "", {170}, Words(kHT_POLAR_TRIANGLE)},
    {HT_LINE_EQUIDISTANT_INTERSECTION, "", {171}, Words(kHT_LINE_EQUIDISTANT_INTERSECTION)},
    {HT_CIRCLE_EQUIDISTANT_INTERSECTION, "", {172}, Words(kHT_CIRCLE_EQUIDISTANT_INTERSECTION)},
    {HT_EQUIDISTANT_EQUIDISTANT_INTERSECTION, "", {173}, Words(kHT_EQUIDISTANT_EQUIDISTANT_INTERSECTION)},
    {HT_HOROCYCLE_HOROCYCLE_INTERSECTION, "", {174}, Words(kHT_HOROCYCLE_HOROCYCLE_INTERSECTION)},
    {HT_LINE_HOROCYCLE_INTERSECTION, "", {175}, Words(kHT_LINE_HOROCYCLE_INTERSECTION)},
    {HT_CIRCLE_HOROCYCLE_INTERSECTION, "", {176}, Words(kHT_CIRCLE_HOROCYCLE_INTERSECTION)},
    {HT_HOROCYCLE_EQUIDISTANT_INTERSECTION, "", {177}, Words(kHT_HOROCYCLE_EQUIDISTANT_INTERSECTION)},
    {HT_MOVABLE_POINT_ON_SEGMENT, "", {201}, Words(kHT_MOVABLE_POINT_ON_SEGMENT)},
    {HT_MOVABLE_POINT_ON_CIRCLE, "", {202}, Words(kHT_MOVABLE_POINT_ON_CIRCLE)},
    {HT_POINT_ON_CONIC, "", {203}, Words(kHT_POINT_ON_CONIC)},
    {HT_POINT_ON_POLYGON, "", {204}, Words(kHT_POINT_ON_POLYGON)},
    {HT_MOVABLE_POINT_ON_EQUIDISTANT, "", {207}, Words(kHT_MOVABLE_POINT_ON_EQUIDISTANT)},
    {HT_VECTOR_SUM, "", {208}, Words(kHT_VECTOR_SUM)},
    {HT_MOVABLE_POINT_ON_HOROCYCLE, "", {209}, Words(kHT_MOVABLE_POINT_ON_HOROCYCLE)},
    {HT_CONIC_TANGENTS_FROM_POINT, "", {210}, Words(kHT_CONIC_TANGENTS_FROM_POINT)},
    {HT_CONIC5_TANGENTS_FROM_POINT, "", {210}, Words(kHT_CONIC5_TANGENTS_FROM_POINT)},
    {HT_PYRAMID_OVER_2D_BASE, "", {300}, Words(kHT_PYRAMID_OVER_2D_BASE)},
    {HT_CUBE, "", {301}, Words(kHT_CUBE)},
    {HT_CUBOID, "", {301}, Words(kHT_CUBOID)},
    {HT_TETRAHEDRON, "", {302}, Words(kHT_TETRAHEDRON)},
    {HT_PRISM, "", {303, 306}, Words(kHT_PRISM)},
    {HT_PRISM_ARCHIMEDEAN, "", {303, 306}, Words(kHT_PRISM_ARCHIMEDEAN)},
    {HT_PYRAMID, "", {304}, Words(kHT_PYRAMID)},
    {HT_PYRAMID_SLANTED, "", {304}, Words(kHT_PYRAMID_SLANTED)},
    {HT_VERTEX_CONFIGURATION_3, "", {305}, Words(kHT_VERTEX_CONFIGURATION_3)},
    {HT_VERTEX_CONFIGURATION_4, "", {305}, Words(kHT_VERTEX_CONFIGURATION_4)},
    {HT_VERTEX_CONFIGURATION_5, "", {305}, Words(kHT_VERTEX_CONFIGURATION_5)},
    {HT_RANDOM_PRISM, "", {307}, Words(kHT_RANDOM_PRISM)},
    {HT_REGULAR_POLYGON_3D, "", {308}, Words(kHT_REGULAR_POLYGON_3D)},
    {HT_SPHERE_APPROXIMATION, "", {309}, Words(kHT_SPHERE_APPROXIMATION)},
    {HT_PARALLELEPIPED, "", {312}, Words(kHT_PARALLELEPIPED)},
    {HT_CONE_CYLINDER_FRUSTUM, "", {351}, Words(kHT_CONE_CYLINDER_FRUSTUM)},
    {HT_SPHERE_IN_CONE, "", {352}, Words(kHT_SPHERE_IN_CONE)},
    {HT_DANDELIN_SPHERE, "", {353}, Words(kHT_DANDELIN_SPHERE)},
    {HT_SPHERE_CENTRE_RADIUS, "", {361}, Words(kHT_SPHERE_CENTRE_RADIUS)},
    {HT_CIRCUMSCRIBED_SPHERE, "", {363}, Words(kHT_CIRCUMSCRIBED_SPHERE)},
    {HT_HEMISPHERE, "", {364}, Words(kHT_HEMISPHERE)},
    {HT_INSCRIBED_SPHERE, "", {366}, Words(kHT_INSCRIBED_SPHERE)},
    {HT_SPHERES_SQUARE_PYRAMID, "", {367}, Words(kHT_SPHERES_SQUARE_PYRAMID)},
    {HT_SPHERES_SQUARE_PYRAMID_SHORT, "", {367}, Words(kHT_SPHERES_SQUARE_PYRAMID_SHORT)},
    {HT_SPHERES_TRIANGULAR_PYRAMID, "", {368}, Words(kHT_SPHERES_TRIANGULAR_PYRAMID)},
    {HT_SPHERES_TRIANGULAR_PYRAMID_SHORT, "", {368}, Words(kHT_SPHERES_TRIANGULAR_PYRAMID_SHORT)},
    {HT_SPHERES_CUBE, "", {369}, Words(kHT_SPHERES_CUBE)},
    {HT_SPHERES_CUBE_SHORT, "", {369}, Words(kHT_SPHERES_CUBE_SHORT)},
    {HT_POINT_LATITUDE_LONGITUDE, "", {370}, Words(kHT_POINT_LATITUDE_LONGITUDE)},
    {HT_CUBE_PYRAMID_SHORT, "", {371}, Words(kHT_CUBE_PYRAMID_SHORT)},
    {HT_CUBE_PYRAMID, "", {371}, Words(kHT_CUBE_PYRAMID)},
    {HT_LINE_PLANE_INTERSECTION, "", {373}, Words(kHT_LINE_PLANE_INTERSECTION)},
    {HT_LINE_SPHERE_INTERSECTION_TWO, "", {374}, Words(kHT_LINE_SPHERE_INTERSECTION_TWO)},
    {HT_LINE_SPHERE_INTERSECTION, "", {374}, Words(kHT_LINE_SPHERE_INTERSECTION)},
    {HT_SPHERE_SPHERE_INTERSECTION, "", {375}, Words(kHT_SPHERE_SPHERE_INTERSECTION)},
    {HT_SPHERE_CYLINDER_INTERSECTION, "", {376}, Words(kHT_SPHERE_CYLINDER_INTERSECTION)},
    {HT_LINE_DISK_INTERSECTION, "", {377}, Words(kHT_LINE_DISK_INTERSECTION)},
    {HT_LINE_SURFACE_INTERSECTION, "", {378}, Words(kHT_LINE_SURFACE_INTERSECTION)},
    {HT_ADD_OR_DELETE_FACE, "", {380}, Words(kHT_ADD_OR_DELETE_FACE)},
    {HT_FACE_COLOUR, "", {381}, Words(kHT_FACE_COLOUR)},
    {HT_FILL_COLOUR, "", {382}, Words(kHT_FILL_COLOUR)},
    {HT_WHITE_FACES, "", {383}, Words(kHT_WHITE_FACES)},
    {HT_OPAQUE_FACES, "", {384}, Words(kHT_OPAQUE_FACES)},
    {HT_TRACE_COLOUR, "", {385}, Words(kHT_TRACE_COLOUR)},
    {HT_ALL_FACES_VISIBLE, "", {386}, Words(kHT_ALL_FACES_VISIBLE)},
    {HT_DIVIDED_FACE, "", {387}, Words(kHT_DIVIDED_FACE)},
    {HT_SPHERE_DISK_INTERSECTION, "", {388}, Words(kHT_SPHERE_DISK_INTERSECTION)},
    {HT_SCALED_COPY_3D, "", {390}, Words(kHT_SCALED_COPY_3D)},
    {HT_POINT_RELATIVE_3D_1, "", {401}, Words(kHT_POINT_RELATIVE_3D_1)},
    {HT_POINT_RELATIVE_3D_2, "", {401}, Words(kHT_POINT_RELATIVE_3D_2)},
    {HT_POINT_RELATIVE_3D_3, "", {401}, Words(kHT_POINT_RELATIVE_3D_3)},
    {HT_FOOT_ON_LINE_3D, "", {402}, Words(kHT_FOOT_ON_LINE_3D)},
    {HT_FOOT_ON_PLANE, "", {403}, Words(kHT_FOOT_ON_PLANE)},
    {HT_POINT_ON_CIRCLE_3D, "", {404}, Words(kHT_POINT_ON_CIRCLE_3D)},
    {HT_FREE_POINT_3D, "", {121}, Words(kHT_FREE_POINT_3D)},
    {HT_POINT_XYZ, "", {422}, Words(kHT_POINT_XYZ)},
    {HT_LISTED_VERTICES, "", {423}, Words(kHT_LISTED_VERTICES)},
    {HT_PLANE_NORMAL, "", {442}, Words(kHT_PLANE_NORMAL)},
    {HT_TRANSLATE_ALONG_NORMAL, "", {443}, Words(kHT_TRANSLATE_ALONG_NORMAL)},
    {HT_DILATE_3D, "", {444}, Words(kHT_DILATE_3D)},
    {HT_TRANSLATION_3D, "", {445}, Words(kHT_TRANSLATION_3D)},
    {HT_ROTATION_3D_AXIS, "", {446}, Words(kHT_ROTATION_3D_AXIS)},
    {HT_ROTATION_3D_NORMAL, "", {446}, Words(kHT_ROTATION_3D_NORMAL)},
    {HT_ROTATION_3D_SPHERE_MIDPOINT, "", {446}, Words(kHT_ROTATION_3D_SPHERE_MIDPOINT)},
    {HT_ROTATION_3D_SPHERE_POINT, "", {446}, Words(kHT_ROTATION_3D_SPHERE_POINT)},
    {HT_REFLECTION_3D, "", {447}, Words(kHT_REFLECTION_3D)},
    {HT_CUT_REMOVE_SIDE, "", {449}, Words(kHT_CUT_REMOVE_SIDE)},
    {HT_CUT_REMOVE_SIDE_EQUATION, "", {451}, Words(kHT_CUT_REMOVE_SIDE_EQUATION)},
    {HT_ATTACH_POLYGON_3D, "", {455}, Words(kHT_ATTACH_POLYGON_3D)},
    {HT_REGULAR_POLYGON_ON_EDGE_3D, "", {456}, Words(kHT_REGULAR_POLYGON_ON_EDGE_3D)},
    {HT_DESCRIBE_FRUSTUM, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_FRUSTUM)},
    {HT_DESCRIBE_SPHERE, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_SPHERE)},
    {HT_DESCRIBE_SPHERICAL_SEGMENT, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_SPHERICAL_SEGMENT)},
    {HT_DESCRIBE_DISK, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_DISK)},
    {HT_DESCRIBE_LATITUDE_CIRCLE, "", {357}, Words(kHT_DESCRIBE_LATITUDE_CIRCLE)},
    {HT_DESCRIBE_MERIDIAN, "", {358}, Words(kHT_DESCRIBE_MERIDIAN)},
    {HT_DESCRIBE_GREAT_CIRCLE, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_GREAT_CIRCLE)},
    {HT_DESCRIBE_CYLINDER_SPHERE_CURVE, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_CYLINDER_SPHERE_CURVE)},
    {HT_DESCRIBE_ELLIPSE, "DescribeRoundSurface", {0}, Words(kHT_DESCRIBE_ELLIPSE)},
};

static_assert(std::size(kTable) == HT_COUNT, "one entry per template id, in id order");

}  // namespace

HistoryTemplate GetHistoryTemplate(HistoryTemplateId id) {
  if (id < 0 || id >= HT_COUNT) return {};
  return kTable[id].words;
}

const HistoryTemplateEntry* AllHistoryTemplates(int& count) {
  count = HT_COUNT;
  return kTable;
}
