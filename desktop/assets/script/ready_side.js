    placeName();
