// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the catalogue, both languages side by side, position 1 first. The library builds
// its lists from them; the program shows the English column as its designed captions when the
// library cannot be used.

#include <array>

struct CatalogueEntry {
    const char* english;
    const char* korean;
};

// A text's position is the key the program asks for it by.
inline constexpr std::array<CatalogueEntry, 59> kCatalogue { {
    { "Click a subject from below that you want to see", "원하시는 주제를 선택해주세요" },
    { "Animals", "동물" },
    { "Colors", "색깔" },
    { "Fruits", "과일" },
    { "General Items", "일반" },
    { "Musical Instruments", "악기" },
    { "Natural Events", "자연현상" },
    { "Pets", "애완동물" },
    { "Sports", "스포츠" },
    { "Transports", "운송수단" },
    { "Vegetables", "야채" },
    { "Click a word from below to link to this picture.", "그림에 맞는 단어를 고르기" },
    { "Click here to link the picture with this word", "그림에 해당하는 단어를 클릭" },
    { "Simply Write on some paper the movement of the animation", "알맞는 쓰기순서" },
    { "Press the buttons to hear the sounds", "원어민 발음듣기" },
    { "Close", "닫기" },
    { "OK", "확인" },
    { "Go back", "되돌아가기" },
    { "Go to next", "다음" },
    { "The number of current pictures", "현재페이지" },
    { "Pass to the next pictures", "다음" },
    { "Click two cards below. A matching pair wins.", "두개의 같은 그림찾기." },
    { "Click here to see the Picture", "그림을 보려면 클릭" },
    { "Close", "닫기" },
    { "No Thankyou", "아니오" },
    { "Yes Please", "예" },
    { "Click letters from below to fill these spaces", "단어 완성하기" },
    { "Click on a letter to play", "단어 찾기" },
    { "Click here to have help about this picture", "도움말" },
    { "Learn the Alphabet", "알파벳" },
    { "Learn Great Words", "주제별 단어" },
    { "Pictures And Words", "단어 완성하기" },
    { "Help To Write Letters", "알파벳 쓰기" },
    { "Find a Matching Pair", "같은 그림 찾기" },
    { "Exit the Program", "나가기" },
    { "Language", "언어타입" },
    { "About", "프로그램 정보" },
    { "Click below to choose your type of English for the words", "언어타입 선택" },
    { "English Words", "영국 영어" },
    { "American Words", "미국 영어" },
    { "Click below to choose you type of help", "도움말" },
    { "Korean help", "한국어" },
    { "English help", "영어 도움말" },
    { "Click to play animation", "시작" },
    { "Your turn", "직접 써 봐요" },
    // Position 46 is held for the text that the interface-language work adds there.
    { "-", "-" },
    { "Picture to name", "이름을 맞혀 볼 그림" },
    { "Card %1 of %2", "카드 %2장 중 %1번째" },
    { "The sound is off. Click here to switch it on.", "소리가 꺼져 있어요. 여기를 누르면 소리가 켜져요." },
    { "Sound off", "소리 꺼짐" },
    { "The sound is off.", "소리가 꺼져 있어요." },
    { "Trace the letter: start at the green dot and follow the arrow", "초록 점에서 시작해서 화살표를 따라 글자를 써 봐요" },
    { "Your turn: capital letter", "대문자 직접 써 보기" },
    { "Your turn: small letter", "소문자 직접 써 보기" },
    { "Play the capital letter", "대문자 쓰는 순서 보기" },
    { "Play the small letter", "소문자 쓰는 순서 보기" },
    { "Tracing area, stroke %1 of %2", "따라 쓰기 칸, %2획 중 %1획" },
    { "Say the word again", "단어 다시 듣기" },
    { "Press Enter to draw the next stroke", "Enter 키를 누르면 다음 획을 그려 줘요" },
} };
