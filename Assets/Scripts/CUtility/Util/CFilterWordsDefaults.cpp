/*
 * Holds the starting word lists as compile-time arrays and hands them out as spans, without
 * copying. The CFilterWords constructor reads both and passes each entry to its add methods, which
 * skip duplicates. List order matters beyond the constructor, because masking later goes through
 * the entries in the same order.
 */
#include "Assets/Scripts/CUtility/Util/CFilterWordsDefaults.h"

#include <array>

namespace Assets::Scripts::CUtility::Util {

namespace {

// The size is spelled out and has to follow the entries: too many do not compile, while too few
// leave empty views at the end, which addWordEN() ignores with a warning. Write entries without a
// leading space, since addWordEN() puts it there.
constexpr std::array<std::string_view, 99> kWordsEN = {
    // Swearing.
    "fuck", "fucker", "fucking", "fuckface", "motherfucker", "mother-fucker", "shit", "shithead",
    "shit-faced", "bullshit", "dipshit", "crap", "damn", "goddamn", "piss", "pissed off", "piss-ant",
    "bollocks", "bugger", "bloody hell", "sod off", "go to hell", "screw you", "shut up", "Up yours",
    // Insults.
    "bitch", "son of a bitch", "bastard", "asshole", "arsehole", "jackass", "dumbass", "smartass", "dick",
    "dickhead", "cockface", "cocksucker", "cunt", "prick", "twat", "wanker", "tosser", "douchebag", "scumbag",
    "dirtbag", "sleazeball", "lowlife", "retard", "moron", "idiot", "imbecile", "cretin", "loser", "nitwit",
    "numbskull", "numpty", "butthead", "buttface", "knob-end", "half-wit", "gitface", "dweeb", "chode",
    "crab louse", "nazi",
    // Sexual terms.
    "pussy", "whore", "slut", "skank", "slag", "hooker", "pimp", "bimbo", "thot", "ho-bag", "suck my",
    "blow job", "hand job", "jerk off", "tits", "titties", "boobs", "dildo", "porn", "porno", "horny",
    "orgasm", "penis", "vagina", "testicles", "scrotum", "anal sex", "rape", "rapist", "incest", "pedophile",
    // Repeated on purpose in the shipped list; added once.
    "fuck", "shit", "bitch"};

// Keep longer entries ahead of shorter ones they contain. 王八羔子 is masked as a whole to "*@#$";
// with 王八 first it would become "*@羔子". The text must be UTF-8, because the mask length is counted
// from UTF-8 bytes.
constexpr std::array<std::string_view, 197> kWordsTW = {
    // Four characters.
    "幹你老師", "幹你老母", "操你祖宗", "狗娘養的", "王八羔子",
    // Three characters.
    "幹你娘", "操你媽", "操你娘", "肏你媽", "他媽的", "你媽的", "王八蛋", "狗雜種", "狗東西", "狗娘養",
    "賤女人", "臭婊子", "爛婊子", "死變態", "神經病", "死三八", "臭三八", "賤骨頭", "龜兒子", "狗崽子",
    "兔崽子", "小癟三", "死肥豬", "死胖子", "醜八怪", "不要臉", "大白癡", "大笨蛋", "豬腦袋", "打手槍",
    "打飛機", "援交妹", "賣淫女", "色情片", "強姦犯", "自慰器", "按摩棒", "死人頭", "窮光蛋", "敗家子",
    "白眼狼", "吃軟飯", "戴綠帽", "縮頭龜", "膽小鬼", "臭流氓", "老色鬼", "色老頭", "老不死", "短命鬼",
    "死全家", "去死吧", "沒教養", "低能兒", "智障兒",
    // Two characters.
    "幹你", "靠北", "靠腰", "機掰", "雞巴", "懶叫", "屌你", "操你", "肏你", "媽的", "他媽", "娘的", "賤人",
    "賤貨", "婊子", "妓女", "娼妓", "嫖客", "淫蕩", "淫婦", "淫賤", "騷貨", "爛貨", "破鞋", "三八", "白癡",
    "白痴", "智障", "弱智", "腦殘", "低能", "笨蛋", "蠢貨", "傻逼", "傻屄", "傻瓜", "混蛋", "混帳", "王八",
    "龜孫", "雜種", "畜生", "畜牲", "禽獸", "人渣", "廢物", "爛人", "敗類", "廢柴", "孬種", "變態", "色狼",
    "色鬼", "流氓", "無賴", "賤種", "狗屎", "狗屁", "屁眼", "肛交", "口交", "性交", "做愛", "陰莖", "陰道",
    "陰蒂", "陽具", "龜頭", "睪丸", "精液", "射精", "自慰", "手淫", "強姦", "輪姦", "迷姦", "雞姦", "亂倫",
    "獸交", "群交", "淫穢", "色情", "裸照", "裸體", "援交", "賣淫", "嫖娼", "春藥", "跳蛋", "奶子", "巨乳",
    "爆乳", "乳頭", "陰毛", "屌絲", "撲街", "仆街", "去死", "該死", "找死", "死鬼", "滾蛋", "賤婢", "蕩婦",
    "小三", "娘炮", "人妖", "賤命", "雞婆", "醜鬼", "豬頭", "蠢豬", "狗腿", "走狗", "漢奸",
    // Repeated on purpose in the shipped list; added once.
    "白癡",
    // One character.
    "幹", "肏", "操", "屌", "屄", "尻", "屎", "尿", "屁", "淫", "賤", "婊", "妓", "娼", "嫖", "姦", "騷",
    "蠢", "痞", "靠", "滾"};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const std::string_view> CFilterWordsDefaults::wordsEN() {
    return kWordsEN;
}

std::span<const std::string_view> CFilterWordsDefaults::wordsTW() {
    return kWordsTW;
}

}  // namespace Assets::Scripts::CUtility::Util
