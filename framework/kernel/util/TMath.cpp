/*
 * Turns amounts of money into display text, steps a number towards a target, and tests points
 * against rectangles. The settings pick between the two money formats. The rectangle tests all end
 * in the one that takes four separate corners.
 */
#include "framework/kernel/util/TMath.h"

#include "engine/ui/canvas/RectTransform.h"
#include "framework/kernel/config/SDKConfig.h"

#include <fmt/format.h>

#include <cmath>

namespace QV {

std::string TMath::FormatCurrency(double iMoney) {
    return SDKConfig::instance().bIsFormatHugeGold ? FormatCurrencyHuge(iMoney) : FormatCurrencyThousandBit(iMoney);
}

std::string TMath::FormatCurrencyHuge(double iMoney) {
    constexpr std::string_view kUnits = "KMBTqabcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int kSingleUnits = 5;
    // Each unit covers three powers of ten: 1500000 gives log10(1500) = 3.17, so unit 1, "M", and
    // "1.50M". The range check below is made on the double, so that an infinite amount is turned
    // away before the cast to an index.
    const double unit = iMoney >= 10000 ? std::floor(std::floor(std::log10(iMoney / 1000)) / 3) : -1;
    if (unit < 0 || unit >= double(kUnits.size())) {
        return NumberText(iMoney);
    }
    const double amount = std::nearbyint(iMoney / std::pow(1000, unit + 1) * 100) / 100;
    // Letters after the first five are doubled: 1e18 has unit 5 and becomes "1.00aa".
    return fmt::format("{:.2f}", amount).append(unit < kSingleUnits ? 1 : 2, kUnits[std::size_t(unit)]);
}

std::string TMath::FormatCurrencyThousandBit(double iMoney) {
    std::string text = NumberText(iMoney);
    // Working from the right keeps the positions still to come valid: "1234567" gets commas at 4,
    // then at 1. The signed length lets short texts end the loop at once.
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3) {
        text.insert(std::size_t(at), 1, ',');
    }
    return text;
}

double TMath::Lerp(double start, double end, float time) { return start + std::round((end - start) * time); }

bool TMath::IsPointInRectangle(Vec2 position, Vec2 rect_pos1, Vec2 rect_pos2, Vec2 rect_pos3, Vec2 rect_pos4) {
    // Opposite edges run in opposite directions, so a point between them lies on the same side of
    // both and the product is not negative. This holds for either direction round the rectangle.
    const auto side = [&](Vec2 from, Vec2 to) { return Cross(to - from, position - from); };
    return side(rect_pos1, rect_pos2) * side(rect_pos3, rect_pos4) >= 0 &&
           side(rect_pos2, rect_pos3) * side(rect_pos4, rect_pos1) >= 0;
}

bool TMath::IsPointInRectangle(Vec2 position, std::span<const Vec3, 4> rectCorners) {
    return IsPointInRectangle(position, rectCorners[0], rectCorners[1], rectCorners[2], rectCorners[3]);
}

bool TMath::IsPointInRectangle(Vec2 position, const RectTransform& rectangle) {
    const Rect& area = rectangle.rect();
    const auto corner = [&](float x, float y) {
        return rectangle.TransformPoint(Vec3(area.min + area.size * Vec2(x, y), 0));
    };
    // The order goes round the outline, as the test requires; swapping two corners would make
    // edges of the diagonals.
    return IsPointInRectangle(position, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

} // namespace QV
